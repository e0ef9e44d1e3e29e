#pragma once

#include "engine/widgets/RectTransform.h"

namespace mavu {

class Toggle;

/// The header of one group of a `TypeList`. It remembers from run to run whether it was open.
class TypeList_Title : public Component {
public:
    using Handle = std::function<void(Ref<TypeList_Title>, bool open)>;

    std::string title;
    Handle handle;  ///< Told whenever the list is shown or hidden.

    /// The object that holds the group's items.
    Ref<RectTransform> list() const { return _list; }
    /// Wires the header's toggle to the list and restores its stored state.
    void setList(Ref<RectTransform> list);
    bool isOpen() const;
    void setIsOpen(bool value);
    bool listVisible() const { return _list && _list->activeSelf(); }
    void setListVisible(bool value);

    /// Runs the open routines of the items, one after the other.
    Routine open();

    static void describe(Class<TypeList_Title>& c);

protected:
    void onEnable() override;

private:
    friend class TypeList;

    Ref<Toggle> toggle() const;
    void onToggled(bool value);
    /// A header that cannot run it now runs all its items' routines when it is next shown.
    void startOpening(Routine routine);

    Ref<RectTransform> _list;
    bool owesOpening = false;
};

/// Marks the list of a group.
class TypeList_List : public Component {};

/// A column of groups that fold: each is a header followed by its list, and is made when it is first named.
class TypeList : public Component {
public:
    using ItemHandle = std::function<Routine(Ref<Transform>)>;

    Ref<RectTransform> root;  ///< Parent of headers and lists; its own transform unless set.
    Ref<RectTransform> titlePrefab, listPrefab;
    bool titleToggleGroup = true;  ///< Opening a group closes the others.
    int titleToggle_state = -1;    ///< Of a header without a stored state: 0 closed, 1 open, negative as the template.

    /// A header keeps the first handle that it is given, and calls it at once.
    Ref<TypeList_Title> addTitle(const std::string& title, TypeList_Title::Handle openTitleHandle = {});
    /// `openItemHandle` runs now if the group is open, and at each opening.
    Ref<TypeList_Title> addItem(const std::string& title, const Ref<Transform>& item, ItemHandle openItemHandle = {},
                                TypeList_Title::Handle openTitleHandle = {});
    Ref<TypeList_Title> getTitle(const std::string& title) const;

    static void describe(Class<TypeList>& c);

protected:
    void onCreate() override;

private:
    void prepareRoot();
    std::vector<Ref<TypeList_Title>> headersTitled(const std::string& title) const;
    Ref<TypeList_Title> makeGroup(const std::string& title);
};

}  // namespace mavu
