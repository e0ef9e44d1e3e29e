/*
 * Lists the saved archives of the open model, grouped by tag, and lets them be selected, read,
 * renamed, retagged and deleted. Showing the panel runs initContentE, which reads the info files
 * newest first and makes a row for each that belongs here. A row's object name is its archive's
 * full path, and the file actions take the path from there. The selection is vSelects, kept in
 * order by MultipleSelect's pointer events, and the lit toggles merely display it. Changes are
 * written to disk first, then reported to QmZk2m, and tidyGroups finally drops emptied groups.
 */
#include "workspace/files/QmArchivePanel2.h"

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "engine/io/Paths.h"
#include "engine/render/Texture.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "foundation/NodusEx.h"
#include "ui/binders/ToggleHandler.h"
#include "ui/loaders/LocalImageLoaders.h"
#include "ui/stock/Message.h"
#include "ui/stock/MessageBox.h"
#include "ui/widgets/layout/LayoutGroup.h"
#include "ui/widgets/lists/TypeList.h"
#include "workspace/browsers/BrowserItems.h"
#include "workspace/files/FileRows.h"
#include "workspace/files/RenamePanel.h"

namespace mavu {
namespace {

using ArchiveInfo = QmArchivePanel2::ArchiveInfo;

void toast(const std::string& text) { UIManager::message()->show(text); }

/// The groups that the program names are shown in the user's language, and the user's own as they were typed.
std::array<std::string, 3> stockTags() {
    // A default-constructed ArchiveInfo supplies the tag that untagged archives carry.
    return {QmArchivePanel2::tempTag, ArchiveInfo().tag, QmApp::singleton()->actorName};
}

std::string shownTag(const std::string& tag) {
    return std::ranges::count(stockTags(), tag) > 0 ? Localization::translate(tag) : tag;
}

// The reverse of shownTag. Someone who types the translated title of a stock group gets its stored
// key back, so the archive joins that group and not a second one that looks the same.
std::string storedTag(const std::string& shown) {
    for (const std::string& tag : stockTags())
        if (shown == Localization::translate(tag)) return tag;
    return shown;
}

std::string shownName(const std::string& name) {
    // Only the prefix is translated: "存档_12" becomes the translation of "存档_" followed by "12".
    for (const std::string word : {"未命名_", "存档_"})
        if (name.starts_with(word)) return Localization::translate(word) + name.substr(word.size());
    return name == ArchiveInfo().name ? Localization::translate(name) : name;
}

// The id decides when the record has one; a record without an id is matched by the actor's name.
bool belongsToOpenModel(const ArchiveInfo& info) {
    const auto app = QmApp::singleton();
    return info.figuroId.empty() ? info.actorName == app->actorName : info.figuroId == app->actorId;
}

/// Changes one of an archive's names on disk, and then tells the host.
bool store(const std::string& path, std::string ArchiveNames::*field, const std::string& value, const char* handle) {
    const bool stored = guarded([&] {
        // The record is read afresh so that its other fields are written back as they stand on
        // disk. If reading or saving throws, the host is not told.
        ArchiveInfo info = QmArchivePanel2::getArchiveInfo(path);
        info.*field = value;
        QmArchivePanel2::saveNewArchive(path, info);
        QmZk2m::singleton()->archiveHandle(handle, path, info);
    });
    if (!stored) toast("存档保存失败");
    return stored;
}

void deleteArchive(const std::string& path) {
    ArchiveInfo info;
    // Read before the files go, because the host is handed the record afterwards. An unreadable
    // record does not stop the deletion; the host then gets a default one.
    guarded([&] { info = QmArchivePanel2::getArchiveInfo(path); });
    try {
        for (const std::string& file : QmArchivePanel2::filesOf(path)) Files::remove(file);
    } catch (const IoError& failure) {
        toast(failure.what());
        Log::error(failure.what());
    }
    QmZk2m::singleton()->archiveHandle("delete", path, info);
}

}  // namespace

// A press adds or removes the row, and dragging on across others does the same to them. A
// completed click then narrows the selection to the one row.
void QmArchivePanel2::MultipleSelect::onPointerDown(PointerEvent&) { parent->onMultipleSelect(get<Toggle>()); }

void QmArchivePanel2::MultipleSelect::onPointerEnter(PointerEvent& event) {
    if (event.dragging) parent->onMultipleSelect(get<Toggle>());
}

void QmArchivePanel2::MultipleSelect::onPointerClick(PointerEvent&) { parent->onOneSelect(get<Toggle>()); }

void QmArchivePanel2::onPanelVisible(bool v) {
    onPanelVisibleByDrag(v);
    if (v) {
        getView("view_save")->setActive(false);
        startRoutine(initContentE());
        return;
    }
    stopAllRoutines();
    NodusEx::destroyChildrenGO(typeList());
    startRoutine(BrowserItems::unloadUnusedAssets());
    // The rows are being destroyed, so the references are simply dropped, without unlighting
    // toggles.
    vSelects.clear();
    on_cancel();
}

Ref<TypeList> QmArchivePanel2::typeList() const { return find<TypeList>("view/scroll/content"); }

std::vector<Ref<TypeList_Title>> QmArchivePanel2::groups() const {
    auto groups = NodusEx::getComponentsInOneLevelChildren<TypeList_Title>(typeList());
    // Headers are deactivated before they are destroyed, so this filter hides a dropped group at
    // once.
    std::erase_if(groups, [](auto& group) { return !group->activeSelf(); });
    return groups;
}

void QmArchivePanel2::tidyGroups() {
    for (auto& group : groups()) {
        const auto rows = group->list()->childList();
        // Rows are judged by being active, not by their number: on_delete deactivates a row before
        // destroying it, and a group with just such rows goes too.
        if (std::ranges::any_of(rows, [](auto& row) { return row->activeSelf(); })) continue;
        for (const Ref<Transform>& part : {group->transform(), Ref<Transform>(group->list())}) {
            part->setActive(false);
            NodusEx::destroyGO(part);
        }
    }
    for (auto& group : groups()) {
        if (!contains(group->title, tempTag)) continue;
        group->transform()->setSiblingIndex(-1);
        group->list()->setSiblingIndex(-1);
    }
    updateEmptyHint();
}

Routine QmArchivePanel2::initContentE() {
    const auto layout = typeList()->get<VerticalLayoutGroup2>();
    layout->fadeEnable = false;
    find("view/empty")->setActive(false);
    co_await nextFrame();
    clearSelection();
    if (Folders::exists(rootPath())) initDirectory(rootPath());
    layout->fadeEnable = true;
    updateEmptyHint();
}

void QmArchivePanel2::initDirectory(const std::string& path) {
    std::vector<std::pair<FileTime, std::string>> archives;
    // The info files are what is listed, but the path kept is that of the ".json" beside them,
    // which need not exist. Each file is guarded, so one that cannot be read does not end the
    // listing.
    for (const std::string& file : Folders::files(path, concat("*", AInfoFileType)))
        guarded([&] { archives.emplace_back(Files::creationTime(file), Path::withExtension(file, ".json")); });
    // Pairs compare by time first, so this puts the newest on top; equal times fall back to the
    // path, in descending order.
    std::ranges::sort(archives, std::greater());
    // A damaged record costs only its own row.
    for (const auto& archive : archives) guarded([&] { listArchive(archive.second); });
    tidyGroups();
}

void QmArchivePanel2::listArchive(const std::string& fullPath) {
    const ArchiveInfo info = getArchiveInfo(fullPath);
    if (!belongsToOpenModel(info)) return;
    Log::info("archiveInfo=", toJson(info));

    const Ref<Toggle> row = createRow(fullPath, info);
    const bool isHere = Files::exists(fullPath);
    // The two marks exclude each other. An archive whose main file is absent shows the download
    // mark, even if its record says it was uploaded.
    showUploadState(row, info.upload && isHere, !isHere);
    typeList()->addItem(groupOf(info.tag)->title, row->transform(),
                        [this](Ref<Transform> item) { return onLoadImage(item, thumbnailPath(item->name())); });
}

// Gives the header for a stored tag and sets it up the first time. The title remains the stored
// tag, which other methods compare and pass on, while the text shows its translation.
Ref<TypeList_Title> QmArchivePanel2::groupOf(const std::string& tag) {
    const auto header = typeList()->addTitle(
        tag, [this](Ref<TypeList_Title> group, bool open) { group->find("buttons")->setActive(open && isWide()); });
    // The ToggleHandler doubles as the sign that this header has been set up, so it is not added
    // twice.
    if (header->get<ToggleHandler>()) return header;

    header->find<Text>("text")->setText(shownTag(tag));
    header->add<ToggleHandler>([this](ToggleHandler& binder) {
        binder.handler = this;
        // Bound by name, so it must match the handler registered in describe.
        binder.onValueChangedFunction = "onUnselect";
    });
    return header;
}

Routine QmArchivePanel2::onLoadImage(Ref<Transform> row, std::string path) {
    return FileRows::loadThumbnail(row, unknow, std::move(path));
}

Ref<Toggle> QmArchivePanel2::createRow(const std::string& fullPath, const ArchiveInfo& info) {
    auto row = NodusEx::instantiateEx<Toggle>(itemMold, typeList()->transform(), false);
    row->setName(fullPath);
    row->setGroup(get<ToggleGroup>());
    // The toggle takes no taps of its own; MultipleSelect decides what is lit, and keeps that in
    // step with vSelects.
    row->setInteractable(false);
    row->find<Text>("name")->setText(shownName(info.name));
    row->find<RawImage>("icon")->setTexture(unknow);
    showUploadState(row, false, false);
    row->add<MultipleSelect>()->parent = this;
    return row;
}

Ref<Toggle> QmArchivePanel2::addSavedRow(const std::string& fullPath, const ArchiveInfo& info,
                                         const Ref<Texture2D>& thumbnail) {
    const Ref<Toggle> row = createRow(fullPath, info);
    const Ref<TypeList_Title> group = typeList()->addItem(groupOf(info.tag)->title, row->transform());
    if (!group->isOpen()) group->setIsOpen(true);
    NodusEx::destroyChildrenGO(group->find("buttons"));
    group->transform()->setSiblingIndex(0);
    group->list()->setSiblingIndex(1);
    row->transform()->setSiblingIndex(0);
    // Lights the new row without putting it into vSelects, which is why clearSelection goes
    // through all rows.
    row->setIsOn(true);

    const auto icon = row->find<RawImage>("icon");
    // The picture is already in memory and is handed to the loader, so no file is read for it.
    icon->getOrAdd<ImageFileLoader>()->setTexture(thumbnail);
    icon->setNativeSize();
    updateEmptyHint();
    return row;
}

void QmArchivePanel2::showUploadState(const Ref<Toggle>& row, bool uploaded, bool download) {
    row->find("uploadState/uploaded")->setActive(uploaded);
    row->find("uploadState/download")->setActive(download);
}

void QmArchivePanel2::updateEmptyHint() const { find("view/empty")->setActive(groups().empty()); }

// The narrow sheet offers reading and saving, the wide one renaming, retagging and deleting. Group
// buttons follow the width too, but just for open groups.
void QmArchivePanel2::showButtons(bool v) {
    for (auto& group : groups())
        if (group->isOpen()) group->find("buttons")->setActive(v);
    const auto buttons = find("view/buttons");
    for (const char* name : {"_read", "_save"}) buttons->find(name)->setActive(!v);
    for (const char* name : {"_rename", "_editTag", "_delete"}) buttons->find(name)->setActive(v);
    updateFileButtons();
}

void QmArchivePanel2::updateFileButtons() {
    // A null entry means that a selected row was destroyed, and then the whole selection is
    // dropped.
    if (std::ranges::any_of(vSelects, [](auto& row) { return !row; })) vSelects.clear();
    const auto buttons = find("view/buttons");
    // With no row selected these four are disabled, with one they are enabled, and with three only
    // "_editTag" and "_delete" are.
    for (const char* name : {"_read", "_rename"}) buttons->find<Button>(name)->setInteractable(vSelects.size() == 1);
    for (const char* name : {"_editTag", "_delete"}) buttons->find<Button>(name)->setInteractable(!vSelects.empty());
}

void QmArchivePanel2::onMultipleSelect(Ref<Toggle> row) {
    if (row == lastToggle && Time::now() - lastClickTime < doubleClickTime) {
        onOneSelect(row);
        // Forgetting the row keeps a quick third press from counting as another double click.
        lastToggle = nullptr;
        return read(selectAinfoFullPath());
    }
    lastClickTime = Time::now();
    lastToggle = row;
    // erase returns how many entries it removed: 0 means the row was not selected and is added
    // now, 1 means this press deselected it.
    const bool added = std::erase(vSelects, row) == 0;
    if (added) vSelects.push_back(row);
    ToggleHandler::setValueOnly(row, added);
    updateFileButtons();
}

void QmArchivePanel2::onOneSelect(Ref<Toggle> row) {
    clearSelection();
    vSelects = {row};
    ToggleHandler::setValueOnly(row, true);
    updateFileButtons();
}

// Runs when a group's header toggle changes; closing a group drops the whole selection, including
// rows in other groups.
void QmArchivePanel2::onUnselect(Ref<Toggle> toggle) {
    if (!toggle->isOn()) clearSelection();
}

void QmArchivePanel2::clearSelection() {
    // The row that was just saved is lit too, without being selected.
    for (auto& row : typeList()->getAllInChildren<MultipleSelect>(Inactive::Include))
        if (auto toggle = row->get<Toggle>(); toggle->isOn()) ToggleHandler::setValueOnly(toggle, false);
    vSelects.clear();
    updateFileButtons();
}

// Needs a selection: at(0) throws on an empty one, so callers check first or have just selected a
// row.
std::string QmArchivePanel2::selectAinfoFullPath() const { return vSelects.at(0)->name(); }

Routine QmArchivePanel2::on_rename() {
    if (vSelects.size() != 1) co_return toast(vSelects.empty() ? "请选择文件!" : "请选择一个文件!");
    // Held separately, because the selection can change while the dialog is open.
    const Ref<Toggle> row = vSelects.front();
    const std::string oldName = shownName(getArchiveInfo(row->name()).name);
    const auto name = (co_await RenamePanel::ask("重命名", oldName)).get<std::string>();
    if (name && store(row->name(), &ArchiveNames::name, *name, "rename"))
        row->find<Text>("name")->setText(shownName(*name));
}

Routine QmArchivePanel2::on_editTag() {
    if (vSelects.empty()) co_return toast("请选择文件!");
    const std::vector<Ref<Toggle>> rows = vSelects;
    // With several rows selected, the first one's tag is the suggestion, and the other groups are
    // offered as choices.
    const std::string oldTag = getArchiveInfo(selectAinfoFullPath()).tag;
    std::vector<std::string> others;
    for (auto& group : groups())
        if (group->title != oldTag) others.push_back(shownTag(group->title));
    const auto answer = (co_await RenamePanel::ask("新建动作包", shownTag(oldTag), others)).get<std::string>();
    if (!answer) co_return;

    const std::string tag = storedTag(*answer);
    for (auto& row : rows)
        if (store(row->name(), &ArchiveNames::tag, tag, "retag"))
            row->transform()->setParent(groupOf(tag)->list(), Keep::Local);
    clearSelection();
    tidyGroups();
}

Routine QmArchivePanel2::on_delete() {
    if (vSelects.empty()) co_return toast("请选择一个存档!");
    const std::vector<Ref<Toggle>> rows = vSelects;
    std::vector<std::string> names;
    // Taken from the labels, so the question shows the names as the list does, translated prefixes
    // included.
    for (auto& row : rows) names.push_back(row->find<Text>("name")->text());
    const auto box = FileRows::askToDelete(names);
    co_await box->answered();
    if (box->no()) co_return;

    for (auto& row : rows) {
        deleteArchive(std::string(row->name()));
        // Deactivated as well as destroyed, so that tidyGroups below no longer counts it.
        row->setActive(false);
        NodusEx::destroyGO(row);
    }
    clearSelection();
    tidyGroups();
}

Routine QmArchivePanel2::on_refresh() {
    QmZk2m::singleton()->refreshArchives();
    co_await Out();
}

void QmArchivePanel2::describe(Class<QmArchivePanel2>& c) {
    using Panel = QmArchivePanel2;
    c.base<QmSideSheetPanel>();
    c.field("itemMold", &Panel::itemMold);
    c.field("unknow", &Panel::unknow);
    c.property("vSelects", &Panel::vSelects);
    c.property("saveing", &Panel::saveing);
    c.handler("onPanelVisible", &Panel::onPanelVisible);
    c.handler("onUnselect", &Panel::onUnselect);
    c.handler("on_save", &Panel::on_save);
    c.handler("on_ok", &Panel::on_ok);
    c.handler("on_cancel", &Panel::on_cancel);
    c.handler("on_read", &Panel::on_read);
    c.handler("on_rename", &Panel::on_rename);
    c.handler("on_editTag", &Panel::on_editTag);
    c.handler("on_delete", &Panel::on_delete);
    c.handler("on_refresh", &Panel::on_refresh);
    c.handler("on_updownload", &Panel::on_updownload);
    c.handler("on_share", &Panel::on_share);
}

}  // namespace mavu
