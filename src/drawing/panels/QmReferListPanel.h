#pragma once

#include "drawing/Lumbrix.h"
#include "engine/core/Component.h"
#include "ui/panels/UIPanelFader.h"

namespace mavu {

class Button;
class Selectable;
class Texture2D;
class Toggle;

/// A strip of pictures from another document or from the album. It tells the editor on its object "onSetRefer" and
/// "onSetReferNull" when its pictures are toggles, and "onReferUse" when they are buttons, with a `Ref<Texture2D>`.
class QmReferListPanel : public Component, public IOnLoadUI {
public:
    /// The `fileName` of the record that stands for pictures from the album.
    static constexpr const char* AlbumFileName = "__loadAlbum__";

    /// The first child of the content, if there is one that always stays.
    Ref<Transform> subButtons;
    std::vector<Ref<Texture2D>> refers;
    Ref<Button> closeMold, removeFGMold, removeBGMold;
    Ref<Selectable> itemMold;
    Ref<Transform> select;

    /// The pictures load when the panel is next shown.
    void open(std::shared_ptr<CanvasConfig> selectConfig);
    void close();
    /// Switches the chosen toggle off.
    void unselect();
    std::vector<std::string> referPaths() const;
    int selectIndex() const;
    Ref<Texture2D> selectReferTexture() const { return refers.at(selectIndex()); }

    Routine onLoadUI() override { return config ? loadRefers() : nullptr; }
    Routine onPanelVisible(bool v);
    void onCloseRefer();
    void onReferSelect(Ref<Toggle> t);
    void onReferUse(Ref<Button> b);
    void onNextRefer();
    /// "Next" works only while a picture with one after it is chosen.
    void showNext();
    void onRemoveFGRefer() { onRemoveRefer(true); }
    void onRemoveBGRefer() { onRemoveRefer(false); }
    Routine on_loadAlbum();

    static void describe(Class<QmReferListPanel>& c);

private:
    Ref<Transform> content() const { return find("view/refers/scroll/content"); }
    void showFrame(bool shown) const { find("view/refers")->setActive(shown); }
    /// How many children of the content come before the pictures.
    int firstPlace() const { return subButtons ? 1 : 0; }

    Routine loadRefers();
    /// Appends an empty picture of the source's size.
    Ref<Texture2D> addRefer(const std::string& path);
    Ref<Selectable> addReferBT(int& index);
    void addCloseButton();
    void addButton(const Ref<Button>& mold, void (QmReferListPanel::*action)());
    void onRemoveRefer(bool fg);
    void forgetSelection();

    std::shared_ptr<CanvasConfig> config;
};

}  // namespace mavu
