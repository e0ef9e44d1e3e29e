/*
 * Lists the stored documents as rows in groups and lets the user select, copy, delete, rename and
 * regroup them. Showing the panel starts a routine that reads the folders and adds a row for each
 * usable record; hiding it stops the routine and destroys the rows. A row shares its record with
 * its selection entry, so a stored change is seen by both. Pointer events feed one list of
 * selected rows, which decides the visible buttons and is what the file handlers work on. Those
 * that ask the user something take a copy of it before they wait.
 */
#include "drawing/browser/QmCreateFilePanel.h"

#include "drawing/document/FrameWrites.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "engine/io/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/Button.h"
#include "foundation/NodusEx.h"
#include "foundation/helpers/TextEx.h"
#include "ui/binders/ToggleHandler.h"
#include "ui/stock/Message.h"
#include "ui/stock/MessageBox.h"
#include "ui/widgets/layout/LayoutGroup.h"
#include "ui/widgets/lists/TypeList.h"
#include "workspace/browsers/BrowserItems.h"
#include "workspace/files/FileRows.h"
#include "workspace/files/RenamePanel.h"

namespace mavu {
namespace {

using Kind = CanvasConfig::Type;

void toast(const std::string& text) { UIManager::message()->show(text); }

/// `name` with `marker` and the number at its end, in place of an earlier number.
std::string numberedCopy(const std::string& name, std::string_view marker, int n) {
    // With the marker "_copy_" and n = 7, "a" and "a_copy_3" both become "a_copy_7". A marker at
    // the very start is kept, as cutting there would leave no name.
    const size_t at = name.rfind(marker);
    return concat(at != name.npos && at > 0 ? name.substr(0, at) : name, marker, n);
}

/// A kind that this program does not know is listed with the paintings.
size_t listedKind(const CanvasConfig& config) {
    const auto kind = size_t(config.type);
    // The result is used as an index into the default tags and the icons, so it must stay in their
    // range.
    return kind < std::size(QmCreateFilePanel::defaultTags) ? kind : size_t(Kind::MultiFramePaint);
}

/// The default groups are shown in the user's language, and those that the user named as they were typed.
std::string shownTag(const std::string& tag) {
    return std::ranges::count(QmCreateFilePanel::defaultTags, tag) > 0 ? Localization::translate(tag) : tag;
}

/// Changes the record in memory only if the changed one could be stored.
bool store(CanvasConfig& config, std::string CanvasConfig::*field, const std::string& value) {
    CanvasConfig record = config;
    record.*field = value;
    if (!guarded([&] { record.save(); })) return false;
    config = std::move(record);
    return true;
}

}  // namespace

void QmCreateFilePanel::MultipleSelect::onPointerDown(PointerEvent&) {
    // A press flips the row in or out of the selection. If it ends as a click, onOneSelect follows
    // and leaves this row alone selected.
    parent->onMultipleSelect({get<Toggle>(), config});
}

void QmCreateFilePanel::MultipleSelect::onPointerEnter(PointerEvent& event) {
    // Dragging across rows flips each one entered; merely hovering does nothing.
    if (event.dragging) parent->onMultipleSelect({get<Toggle>(), config});
}

void QmCreateFilePanel::MultipleSelect::onPointerClick(PointerEvent&) { parent->onOneSelect({get<Toggle>(), config}); }

// The selection refers to rows, so it is emptied before they are rebuilt or destroyed. On hiding,
// the routine has to stop before the rows go, or it would add more to the emptied list.
void QmCreateFilePanel::onPanelVisible(bool v) {
    vSelects.clear();
    if (v) {
        on_createExit();
        initContentC = startRoutine(initContentE());
        updateFileButtons();
        updateTopButtons();
    } else {
        initContentC.stop();
        NodusEx::destroyChildrenGO(content());
        startRoutine(BrowserItems::unloadUnusedAssets());
    }
}

Routine QmCreateFilePanel::initContentE() {
    const auto layout = content()->get<VerticalLayoutGroup2>();
    layout->fadeEnable = false;
    find("view/empty")->setActive(false);
    co_await nextFrame();

    Log::info("CanvasConfig.basePath=", CanvasConfig::rootPath());
    std::vector<std::pair<FileTime, std::string>> folders;
    for (std::string& folder : Folders::folders(CanvasConfig::rootPath())) {
        // What is left when the program ended as it made the folder of a new document.
        if (Folders::files(folder).empty() && Folders::folders(folder).empty()) continue;
        // The move here is only a cast. The string is emptied when the pair is built, which is
        // after accessTime has read it.
        folders.emplace_back(Folders::accessTime(folder), std::move(folder));
    }
    // The time comes first in the pair, so the folder used last is on top; equal times fall back
    // to the path.
    std::ranges::sort(folders, std::greater());
    for (const auto& [time, folder] : folders) {
        createItem(folder);
        // One row a frame keeps a long list from holding up the display.
        co_await nextFrame();
    }
    layout->fadeEnable = true;
    updateEmptyHint();
}

std::string QmCreateFilePanel::shownName(const CanvasConfig& config) {
    std::string name = config.name;
    // Names are stored with these words as they stand here and translated only for display, so the
    // record does not depend on the language.
    for (const char* word : {"未命名_", "_副本_"}) name = replaceAll(name, word, Localization::translate(word));
    return name;
}

void QmCreateFilePanel::updateEmptyHint() const {
    // Rows that are switched off count too, so a list with hidden rows is not called empty.
    find("view/empty")->setActive(!content()->getInChildren<MultipleSelect>(Inactive::Include));
}

// Gives null for a folder whose name lacks the marker and for a record with an error. A caller
// that already has the record passes it in, and it is not read again.
Ref<Toggle> QmCreateFilePanel::createItem(const std::string& folder, std::shared_ptr<CanvasConfig> config) {
    const std::string fileName = Path::fileName(folder);
    if (!contains(fileName, CanvasConfig::MAVU)) return nullptr;
    if (!config) {
        config = std::make_shared<CanvasConfig>();
        config->fileName = fileName;
        config->read();
    }
    if (config->error()) return nullptr;
    if (config->rebuilt)
        UIManager::message()->show(
            formatText(Localization::translate("「{0}」的记录坏了, 已按它的文件重新建立."), shownName(*config)), 3);
    if (config->type == Kind::OneFramePaint) {
        Log::warning("cConfig.type == CanvasConfig.Type.OneLayer  path=", folder);
        // This changes the record in memory only; nothing is saved here.
        config->type = Kind::MultiFramePaint;
    }

    const auto row = NodusEx::instantiateEx<Toggle>(itemMold, content(), false);
    row->setName(fileName);
    // The toggle just displays the state. MultipleSelect takes the pointer events and the panel
    // sets the value.
    row->setInteractable(false);
    row->find<Image>("t_icon")->setSprite(typeIcon.at(listedKind(*config)));
    TextEx::autoSetText(row, "name", shownName(*config));
    row->find<RawImage>("icon")->setTexture(unknow);
    row->add<MultipleSelect>([&](MultipleSelect& select) {
        select.parent = this;
        select.config = config;
    });
    const auto group = groupOf(*config);
    // The thumbnail is not loaded here: the list gets a function for it, which keeps the record
    // alive by its shared pointer.
    content()->get<TypeList>()->addItem(group->title, row->transform(),
                                        [this, config](Ref<Transform> item) { return loadImage(item, config); });
    return row;
}

Ref<TypeList_Title> QmCreateFilePanel::groupOf(const CanvasConfig& config) {
    // An empty tag means the default group of the document's kind. The group is found by the
    // untranslated tag, and only its label is translated.
    const std::string tag = config.tag.empty() ? defaultTags[listedKind(config)] : config.tag;
    const auto header = content()->get<TypeList>()->addTitle(tag);
    TextEx::autoSetText(header, shownTag(tag));
    // This runs for every row, and the header may exist already, so the binder is added just once.
    if (!header->get<ToggleHandler>()) {
        header->add<ToggleHandler>([this](ToggleHandler& binder) {
            binder.handler = this;
            binder.onValueChangedFunction = "onUnselect";
        });
    }
    return header;
}

Routine QmCreateFilePanel::loadImage(Ref<Transform> row, std::shared_ptr<CanvasConfig> config) {
    return FileRows::loadThumbnail(row, unknow, config->iconPath());
}

void QmCreateFilePanel::onMultipleSelect(const ToggleConfig& row) {
    // Erasing doubles as the test: if nothing was removed, the row was not selected and is added
    // now. Pressing a selected row thus takes it out.
    const bool added = std::erase_if(vSelects, [&](auto& selected) { return selected.toggle == row.toggle; }) == 0;
    if (added) vSelects.push_back(row);
    ToggleHandler::setValueOnly(row.toggle, added);
    updateFileButtons();
}

void QmCreateFilePanel::onOneSelect(const ToggleConfig& row) {
    clearSelection();
    onMultipleSelect(row);
}

void QmCreateFilePanel::onUnselect(Ref<Toggle> toggle) {
    // The headers of the groups call this when they change. Switching one off drops the whole
    // selection, also rows of other groups.
    if (!toggle->isOn()) clearSelection();
}

void QmCreateFilePanel::clearSelection() {
    // A fresh copy is lit too, without being selected.
    for (auto& row : content()->getAllInChildren<MultipleSelect>(Inactive::Include))
        ToggleHandler::setValueOnly(row->get<Toggle>(), false);
    vSelects.clear();
    updateFileButtons();
}

void QmCreateFilePanel::updateFileButtons() {
    const Ref<Transform> buttons = find("view/file_buttons");
    buttons->setActive(!vSelects.empty());
    if (vSelects.empty()) return;
    const bool single = vSelects.size() == 1;
    // With several rows selected, only regrouping and deleting are offered.
    for (auto& button : buttons->children())
        button->setActive(single || button->name() == "_editTag" || button->name() == "_delete");

    const CanvasConfig& selected = *vSelects.front().config;
    const bool intoComic = opening() && openingFileType() == Kind::StripComics;
    // The open record is read only after opening() has said that there is one.
    const bool takesRefers = intoComic || (opening() && openingConfig->multiFrame());
    const bool givesRefers = selected.multiFrame() || selected.type == Kind::Animation3dPaint;
    // This has to follow the loop above, which has just set this button by the general rule. With
    // a strip comic open and one multi-frame painting selected, it shows with the import label.
    buttons->find("_loadRefer")->setActive(single && takesRefers && givesRefers);
    BrowserItems::setLabel(buttons->find("_loadRefer/text"), intoComic ? "导入到条漫" : "参考");
}

bool QmCreateFilePanel::isOpen() const {
    // The folder names are compared, since a row may hold another record object for the same
    // document.
    return opening() &&
           std::ranges::any_of(vSelects, [this](auto& row) { return row.config->fileName == openingConfig->fileName; });
}

bool QmCreateFilePanel::hasSelection() const {
    if (vSelects.empty()) toast("请选择文件!");
    return !vSelects.empty();
}

// Several rows get the message here and none gets that of hasSelection, so the user sees one
// message in either case.
bool QmCreateFilePanel::hasOneSelection() const {
    if (vSelects.size() > 1) toast("请选择一个文件!");
    return hasSelection() && vSelects.size() == 1;
}

bool QmCreateFilePanel::selectionIsClosed(const std::string& otherwise) const {
    if (isOpen()) toast(otherwise);
    return !isOpen();
}

// The files are gathered in a side folder, which gets the target's name only when all are there. A
// copy that fails midway is thus never found under that name, and its remains are removed on
// leaving.
bool QmCreateFilePanel::copyFolder(const std::string& source, const std::string& target) {
    Log::info("copy folder=", target);
    if (failedIf(!Folders::exists(source), "Directory.Exists(source) == false  source=", source) ||
        failedIf(Folders::exists(target), "Directory.Exists(target) == true  target=", target))
        return false;

    FrameWrites::finish();
    const std::string unlisted = Path::combine(Path::folder(target), ".copying");
    const ScopeExit tidyUp([&] { Folders::remove(unlisted); });
    return guarded([&] {
        Folders::remove(unlisted);
        Folders::create(unlisted);
        for (const std::string& file : Folders::files(source))
            Files::copy(file, Path::combine(unlisted, Path::fileName(file)));
        Folders::move(unlisted, target);
    });
}

// Moving the folder aside takes it off the list in one step; its files are removed on leaving. The
// result tells whether the move succeeded, so a slow or partial removal does not leave half a
// document under the old name.
bool QmCreateFilePanel::folderDelete(const std::string& path) {
    Log::warning("folderDelete=", path);
    FrameWrites::finish();
    const std::string unlisted = Path::combine(Path::folder(path), ".deleting");
    const ScopeExit tidyUp([&] { Folders::remove(unlisted); });
    return guarded([&] {
        Folders::remove(unlisted);
        Folders::move(path, unlisted);
    });
}

void QmCreateFilePanel::on_copy() {
    if (!hasOneSelection()) return;
    const std::string root = CanvasConfig::rootPath(), sourceName = vSelects.front().config->fileName;
    const int n = CanvasConfig::newFileIndex();
    const auto copy = std::make_shared<CanvasConfig>();
    copy->fileName = numberedCopy(sourceName, "_copy_", n);
    const std::string target = Path::combine(root, copy->fileName);
    if (copyFolder(Path::combine(root, sourceName), target)) copy->read();
    if (copy->error()) return toast("复制失败!");

    // This comes after the read, which brings in the source's name. If it cannot be stored, the
    // copy is still listed, under that name.
    store(*copy, &CanvasConfig::name, numberedCopy(copy->name, "_副本_", n));
    if (const auto row = createItem(target, copy)) {
        row->transform()->setSiblingIndex(0);
        ToggleHandler::setValueOnly(row, true);
    }
}

Routine QmCreateFilePanel::on_delete() {
    if (!hasSelection() || !selectionIsClosed("文件已经打开, 不能删除!")) co_return;
    // The selection can change while the question is open, so the rows asked about are kept apart.
    const std::vector<ToggleConfig> rows = vSelects;
    std::vector<std::string> names;
    for (auto& row : rows) names.push_back(shownName(*row.config));
    const auto box = FileRows::askToDelete(names);
    co_await box->answered();
    if (box->no()) co_return;

    // A row goes only when its folder did; after a failure it stays listed, and the others are
    // still handled.
    for (auto& row : rows)
        if (folderDelete(Path::combine(CanvasConfig::rootPath(), row.config->fileName))) NodusEx::destroyGO(row.toggle);
    clearSelection();
    updateEmptyHint();
}

Routine QmCreateFilePanel::on_rename() {
    if (!hasOneSelection() || !selectionIsClosed("文件已经打开, 不能重命名!")) co_return;
    const ToggleConfig row = vSelects.front();
    const auto name = (co_await RenamePanel::ask("重命名", shownName(*row.config))).get<std::string>();
    // Only the name in the record changes; the folder keeps its own, by which the document is
    // found.
    if (name && store(*row.config, &CanvasConfig::name, *name)) TextEx::autoSetText(row.toggle, "name", *name);
}

Routine QmCreateFilePanel::on_editTag() {
    if (!hasSelection() || !selectionIsClosed("文件已经打开, 不能修改组!")) co_return;
    const std::vector<ToggleConfig> rows = vSelects;
    const std::string oldTag = rows.front().config->tag;
    std::vector<std::string> others;
    for (auto& header : content()->getAllInChildren<TypeList_Title>())
        if (header->title != oldTag) others.push_back(shownTag(header->title));
    auto tag = (co_await RenamePanel::ask("新建创作包", shownTag(oldTag), others)).get<std::string>();
    if (!tag) co_return;

    // The user types or picks the shown label, so a translated default is turned back into its
    // key. Stored as typed, it would become a separate group in another language.
    for (const char* key : defaultTags)
        if (*tag == shownTag(key)) tag = key;
    for (auto& row : rows) {
        if (!store(*row.config, &CanvasConfig::tag, *tag)) continue;
        // The group is looked up after storing, because groupOf reads the new tag; it adds the
        // header if the group is new. A row that could not be stored has been skipped and stays
        // where it was.
        row.toggle->transform()->setParent(groupOf(*row.config)->list(), Keep::Local);
    }
    clearSelection();
}

void QmCreateFilePanel::describe(Class<QmCreateFilePanel>& c) {
    using Panel = QmCreateFilePanel;
    c.base<TBasePanelSingleton>();
    c.field("itemMold", &Panel::itemMold);
    c.field("unknow", &Panel::unknow);
    c.field("typeIcon", &Panel::typeIcon);
    c.property("opening", &Panel::opening);
    c.property("selected", [](Panel& panel) { return int(panel.vSelects.size()); });
    c.handler("onPanelVisible", &Panel::onPanelVisible);
    // groupOf binds the headers to this handler by its name, so the two strings must match.
    c.handler("onUnselect", &Panel::onUnselect);
    c.handler("on_copy", &Panel::on_copy);
    c.handler("on_delete", &Panel::on_delete);
    c.handler("on_rename", &Panel::on_rename);
    c.handler("on_editTag", &Panel::on_editTag);
    c.handler("on_createMultiFramePaint", &Panel::on_createMultiFramePaint);
    c.handler("on_createAnimation2dPaint", &Panel::on_createAnimation2dPaint);
    c.handler("on_createAnimation3dPaint", &Panel::on_createAnimation3dPaint);
    c.handler("on_createStripComics", &Panel::on_createStripComics);
    c.handler("on_createExit", &Panel::on_createExit);
    c.handler("on_new", &Panel::on_new);
    c.handler("on_load", &Panel::on_load);
    c.handler("on_back2Paint", &Panel::on_back2Paint);
    c.handler("on_closePaint", &Panel::on_closePaint);
    c.handler("on_close3d", &Panel::on_close3d);
    c.handler("on_loadRefer", &Panel::on_loadRefer);
}

}  // namespace mavu
