/*
 * Builds folding groups on demand and opens their items. `addItem` goes through `addTitle`, which
 * finds the header by its title or has `makeGroup` clone a header and a list and join them with
 * `setList`. From then on the header's toggle drives everything: `onToggled` shows or hides the
 * list, tells the handle, starts the items' routines and stores the state. A header that is
 * inactive notes the opening in `owesOpening` and makes up for it in `onEnable`.
 */
#include "ui/widgets/lists/TypeList.h"

#include "engine/io/Preferences.h"
#include "engine/widgets/controls/Toggle.h"
#include "foundation/NodusEx.h"
#include "foundation/helpers/TextEx.h"
#include "ui/binders/OpenHandle.h"

namespace mavu {

Ref<Toggle> TypeList_Title::toggle() const { return getInChildren<Toggle>(Inactive::Include); }
bool TypeList_Title::isOpen() const { return toggle()->isOn(); }
void TypeList_Title::setIsOpen(bool value) { toggle()->setIsOn(value); }

void TypeList_Title::setList(Ref<RectTransform> list) {
    FAILED_IF(_list != null);
    _list = list;
    Ref<Transform> parent = transform()->parent();
    toggle()->setGroup(parent ? parent->get<ToggleGroup>() : nullptr);
    // Without a stored state the toggle keeps the one it has, which `makeGroup` may have set just
    // before.
    setIsOpen(Preferences::getBool(text(), isOpen()));
    _list->setActive(isOpen());
    // Connected last, so that restoring the state neither stores it again nor starts the items'
    // routines.
    toggle()->onValueChanged.add(this, &TypeList_Title::onToggled);
}

void TypeList_Title::onToggled(bool value) {
    setListVisible(value);
    Preferences::setBool(text(), value);
}

void TypeList_Title::setListVisible(bool value) {
    if (FAILED_IF(_list == null)) return;
    UIEx::uiVisible(_list, value);
    if (handle) handle(this, value);
    if (value) startOpening(open());
}

// An inactive header drops the routine and keeps only the flag. Three items added to an open group
// in that state leave one flag, and `onEnable` answers it with a single `open` over all three.
void TypeList_Title::startOpening(Routine routine) {
    if (active())
        startRoutine(routine);
    else
        owesOpening = true;
}

void TypeList_Title::onEnable() {
    // The flag is cleared even if the group was closed meanwhile, because the next opening runs
    // the routines anyway.
    if (std::exchange(owesOpening, false) && isOpen()) startRoutine(open());
}

Routine TypeList_Title::open() {
    // List and child count are read anew each round, since both may change while an item's routine
    // is awaited.
    for (int i = 0; _list && i < _list->childCount(); ++i)
        if (auto item = _list->child(i)->get<OpenHandle>()) co_await item->open();
}

void TypeList_Title::describe(Class<TypeList_Title>& c) {
    c.field("title", &TypeList_Title::title);
    c.property("list", &TypeList_Title::list);
    c.property("isOpen", &TypeList_Title::isOpen, &TypeList_Title::setIsOpen);
}

void TypeList::onCreate() {
    prepareRoot();
    FAILED_IF(titlePrefab == null);
    FAILED_IF(listPrefab == null);
}

// Lists are also filled before they are first shown.
void TypeList::prepareRoot() {
    if (!root) root = RectTransform::of(*this);
    // Switching off is allowed so that the open group can be folded without another one opening.
    if (titleToggleGroup && !get<ToggleGroup>()) add<ToggleGroup>()->allowSwitchOff = true;
}

// Inactive headers do not count, so adding to the title of a hidden group makes a new group.
std::vector<Ref<TypeList_Title>> TypeList::headersTitled(const std::string& title) const {
    if (!root) return {};
    auto headers = NodusEx::getComponentsInOneLevelChildren<TypeList_Title>(root);
    std::erase_if(headers, [&](auto& header) { return !header->activeSelf() || header->title != title; });
    return headers;
}

// Of several headers with the same title this returns the first, whereas `addTitle` uses the last.
Ref<TypeList_Title> TypeList::getTitle(const std::string& title) const {
    const auto headers = headersTitled(title);
    return headers.empty() ? nullptr : headers.front();
}

Ref<TypeList_Title> TypeList::makeGroup(const std::string& title) {
    auto cloneNamed = [&](const Ref<RectTransform>& prefab, bool active) {
        auto clone = NodusEx::instantiateEx<RectTransform>(prefab, root, false, active);
        clone->setName(clone->name() + "_" + title);
        return clone;
    };
    Ref<TypeList_Title> header = cloneNamed(titlePrefab, true)->add<TypeList_Title>();
    header->title = title;
    TextEx::autoSetText(header, title);
    // Must come before `setList`, where a stored state overrides it.
    if (titleToggle_state >= 0) header->setIsOpen(titleToggle_state != 0);

    // Cloned inactive, since `setList` decides whether the list shows.
    Ref<RectTransform> list = cloneNamed(listPrefab, false);
    list->add<TypeList_List>();
    header->setList(list);
    return header;
}

Ref<TypeList_Title> TypeList::addTitle(const std::string& title, TypeList_Title::Handle openTitleHandle) {
    prepareRoot();
    const auto headers = headersTitled(title);
    // The prefabs are needed only when a group has to be made.
    if (headers.empty() && (FAILED_IF(titlePrefab == null) || FAILED_IF(listPrefab == null))) return nullptr;
    Ref<TypeList_Title> header = headers.empty() ? makeGroup(title) : headers.back();
    if (openTitleHandle && !header->handle) {
        header->handle = std::move(openTitleHandle);
        header->handle(header, header->isOpen());
    }
    return header;
}

Ref<TypeList_Title> TypeList::addItem(const std::string& title, const Ref<Transform>& item, ItemHandle openItemHandle,
                                      TypeList_Title::Handle openTitleHandle) {
    Ref<TypeList_Title> header = addTitle(title, std::move(openTitleHandle));
    // A null item is reported, but its group has been made by then and is still returned.
    if (!header || FAILED_IF(item == null)) return header;
    item->setParent(header->list(), Keep::Local);
    if (openItemHandle) {
        Ref<OpenHandle> opener = item->add<OpenHandle>();
        opener->handle = std::move(openItemHandle);
        // Started by itself, so items added to an open, active group do not wait for one another
        // as they do in `open`.
        if (header->isOpen()) header->startOpening(opener->open());
    }
    return header;
}

void TypeList::describe(Class<TypeList>& c) {
    c.field("root", &TypeList::root);
    c.field("titlePrefab", &TypeList::titlePrefab);
    c.field("listPrefab", &TypeList::listPrefab);
    c.field("titleToggleGroup", &TypeList::titleToggleGroup);
    c.field("titleToggle_state", &TypeList::titleToggle_state);
}

}  // namespace mavu
