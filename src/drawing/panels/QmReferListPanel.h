#pragma once

#include <map>
#include <memory>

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
///
/// Its buttons show small pictures of a document's frames, each made once from the file on the workers. Only the
/// chosen frame is read whole, and it is let go when another is chosen, so that a long document takes no more memory
/// than a short one. Pictures from the album are kept whole, since their files are not ours.
class QmReferListPanel : public Component, public IOnLoadUI {
public:
    /// The `fileName` of the record that stands for pictures from the album.
    static constexpr const char* AlbumFileName = "__loadAlbum__";

    /// The first child of the content, if there is one that always stays.
    Ref<Transform> subButtons;
    /// The buttons' small pictures, in the source's order, each named after its file.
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
    /// The chosen picture whole, read now if need be.
    Ref<Texture2D> selectReferTexture() { return wholeOf(refers.at(selectIndex())); }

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

protected:
    void onFrame() override { takeReads(); }

private:
    /// A picture read whole, while it is chosen.
    struct Whole {
        Ref<Texture2D> picture;
        /// Of the picture when it was read: another means that it was drawn on where it was shown.
        uint64_t readVersion = 0;
        /// Until the source closes.
        bool kept = false;
    };
    struct Read;

    Ref<Transform> content() const { return find("view/refers/scroll/content"); }
    void showFrame(bool shown) const { find("view/refers")->setActive(shown); }
    /// How many children of the content come before the pictures.
    int firstPlace() const { return subButtons ? 1 : 0; }

    Routine loadRefers();
    /// Appends a transparent small picture of the source's shape, to be made on the workers.
    void addRefer(const std::string& path);
    /// Takes in the small pictures that the workers have made, and starts the next.
    void takeReads();
    Ref<Texture2D> wholeOf(const Ref<Texture2D>& small);
    /// Of the chosen picture: it goes, unless it was drawn on, as a mirror does, which it keeps.
    void letGoWhole();
    void destroyPicture(const Ref<Texture2D>& small);
    Ref<Selectable> addReferBT(int& index);
    void addCloseButton();
    void addButton(const Ref<Button>& mold, void (QmReferListPanel::*action)());
    void onRemoveRefer(bool fg);
    void choose(const Ref<Transform>& button);
    void forgetSelection();

    std::shared_ptr<CanvasConfig> config;
    /// By small picture.
    std::map<Ref<Texture2D>, Whole> wholes;
    /// Small pictures still to be made, the first first, and those being made.
    std::vector<Ref<Texture2D>> unread;
    std::vector<std::shared_ptr<Read>> reads;
    /// Whose whole picture is held for the selection.
    Ref<Texture2D> chosen;
};

}  // namespace mavu
