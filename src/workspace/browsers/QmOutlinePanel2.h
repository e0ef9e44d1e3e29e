#pragma once

#include "scene/objects/IOutlineObject.h"
#include "workspace/browsers/QmSideSheetPanel.h"

namespace mavu {

class Toggle;
class TypeList;

/// Marks a row of the outliner.
class __QmOutlineItme : public Component {
public:
    Ref<IOutlineObject> olObject;
};

/// Lists what is in the scene, by tag, to be selected, hidden, locked and deleted. Its rows are made whenever it shows.
class QmOutlinePanel2 : public QmSideSheetPanel<QmOutlinePanel2> {
public:
    enum State { VisibleUnlocked, VisibleLocked, HiddenLocked };

    Ref<Toggle> itemMold;
    Ref<Sprite> nullIcon, visibleOnIcon, visibleOffIcon, lockOnIcon, lockOffIcon;
    std::vector<Ref<Sprite>> defaultActorIcons;  ///< Handed out in order to actors and parts without an icon.
    Ref<Toggle> selectToggle;                    ///< The row of the selection.
    bool select2Visible = false;                 ///< A tap on a row also shows or hides its item.
    bool face = false;                           ///< Lists the parts of faces, and nothing else.
    bool _outline = false;                       ///< It was opened by the main screen's outliner button.
    Ref<Toggle> ol_visible_Toggle;

    Ref<IOutlineObject> selectObject() const;
    void setSelectObject(Ref<IOutlineObject> value);
    void unSelect() { setSelectObject(nullptr); }

    /// Any other `State` than the three changes nothing.
    void setActorState(int index, int state);
    void setObjectsState(int state);
    /// Drops the rows of the props that have been taken out of the scene.
    void clearObjects();
    /// Deletes the selection, if that may be deleted.
    void delete_();

    void updateButtons();
    void updateToggles();
    void showButtons(bool v) override;

    void onPanelVisible(bool v);
    void onActorQuit();
    /// Has the rows and the float menu follow, whether a tap, the history or an archive changed the selection.
    void onSelectObject();
    void on_ol_visible(Ref<Toggle> toggle);
    void on_ol_visible_updateUI(Ref<Toggle> toggle) { ol_visible_Toggle = toggle; }
    void on_lock(Ref<Toggle> toggle);

    static void describe(Class<QmOutlinePanel2>& c);

private:
    Ref<TypeList> content() const;
    std::vector<Ref<__QmOutlineItme>> rows() const;
    bool lists(const Ref<IOutlineObject>& item) const;
    Routine initContentE();
    void addRow(const Ref<IOutlineObject>& item, const Ref<Sprite>& icon);
    void onSelect(bool on, const Ref<IOutlineObject>& item, const Ref<Toggle>& row);
    void markSelectedRow();
    void setState(const Ref<IOutlineObject>& item, int state);
    void onStateChanged(const Ref<IOutlineObject>& item);
    void updateAll();
};

}  // namespace mavu
