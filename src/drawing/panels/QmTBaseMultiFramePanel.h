#pragma once

#include <functional>

#include "drawing/document/CanvasConfig.h"
#include "drawing/panels/IFramesController.h"
#include "drawing/panels/QmPaintOpenHandle.h"
#include "engine/io/Bitmap.h"
#include "ui/panels/TBasePanelSingleton.h"
#include "workspace/files/QmExportPanel.h"

namespace mavu {

class RawImage;
class RenderTarget;
class Slider;
class Toggle;

/// What the editors of all kinds of document share: the strip of frames, playback, the icon and the export.
/// An index counts the controller's frames; a position counts the strip's toggles, `mainFrameOffset` frames to each.
/// The template "framesPanel" is its screen.
class FrameDocumentPanel : public SingletonBase {
public:
    using MediaType = QmExportPanel::MediaType;
    using ExportDate = QmExportPanel::ExportDate;

    /// The kind sets it when it is created.
    Ref<IFramesController> framesController;
    Ref<Toggle> itemMold;
    /// The current frame's toggle.
    Ref<Transform> select;
    /// The play view is up, for playback or for the slider.
    bool isPlaying = false;
    int playIndex = 0;
    /// Of the play view, for a paper that is not smaller than the screen.
    float showFrameScale = 0.75f;

    std::shared_ptr<CanvasConfig> config() const { return framesController->config(); }
    bool hasDocument() const { return framesController && framesController->frameCount() > 0; }
    virtual int mainFrameOffset() const { return 1; }
    /// The frame files of a document, up to the first gap.
    static std::vector<std::string> referPaths(const CanvasConfig& config);

    // FrameDocumentPanel.cpp: the document and the strip.
    /// Afterwards `hasDocument` tells whether it worked.
    virtual Routine openFile(std::shared_ptr<CanvasConfig> c, QmPaintOpenHandle openHandle);
    /// The frame that a document without any is given when it is opened.
    virtual Routine firstFrameE();
    void saveFile();
    virtual Routine saveFileE();
    /// Before closing: waits for a save of the kind's own that is under way, and tries again one that failed. Its
    /// value is false while work on the screen is still in no file, which closing would lose.
    virtual Routine finishSavingE();
    virtual void closeFile();

    /// Advances `index` by one.
    virtual Ref<Toggle> addFrameToggle(int& index);
    virtual void removeFrameToggle(int index);
    void setFrameToggleImage(const Ref<Transform>& item, const Ref<Texture>& texture) const;
    virtual void onFrameSelect(Ref<Toggle> t);
    /// These two move the current frame.
    virtual void insertFrame(int toIndex);
    virtual void swichFrame(int bIndex);
    virtual void selectFrame(int offset);
    virtual void updateSelect_UI();
    virtual void updateButtonsA_UI();
    Routine gotoScrollEndE();

    virtual void onPanelVisible(bool v);
    virtual void on_new();
    virtual void on_copy();
    /// Without asking. A kind describes a routine of that name which asks first.
    void on_delete();
    void on_swich_back() { swichFrame(framesController->curFrameIndex() - mainFrameOffset()); }
    void on_swich_next() { swichFrame(framesController->curFrameIndex() + mainFrameOffset()); }
    virtual void on_select_back() { selectFrame(-1); }
    virtual void on_select_next() { selectFrame(1); }
    void on_setting_updateUI(Ref<Toggle> t);
    void on_setting(Ref<Toggle> t);
    void on_closeSetting();
    void on_buttonsBVisible_updateUI(Ref<Toggle> t);
    void on_buttonsBVisible(Ref<Toggle> t);
    void on_framesVisible_updateUI(Ref<Toggle> t);
    void on_framesVisible(Ref<Toggle> t);

    // FrameDocumentPlayback.cpp
    Routine play();
    virtual void showFrame(int index);
    virtual void showFrameBegin(int index);
    /// Selects that frame, unless the index is negative.
    virtual void showFrameEnd(int index);
    /// -1 refreshes all of the bar for the current frame; an index only its text.
    virtual void updateButtonsB_UI(int frameIndex);

    void onViewLoadComplete();
    void on_speed();
    void on_play_updateUI(Ref<Toggle> t);
    Routine on_play(Ref<Toggle> t);
    void on_frameSlider_begin(Ref<Slider> s);
    void on_frameSlider(Ref<Slider> s);
    void on_frameSlider_end(Ref<Slider> s);

    // FrameDocumentExport.cpp. A routine's result is its last value.
    /// Both give a `Ref<Texture2D>`, which the caller destroys. Without an icon the stored one is kept.
    virtual Routine newIcon();
    virtual Routine screenshot(Color clearColor);
    /// Draws the current picture of the document.
    virtual void framesBlit(const RenderTarget& rt);
    /// Gives the icon's path.
    Routine saveIcon();

    virtual std::vector<MediaType> exportTypes() const { return {MediaType::Image}; }
    /// All of these give an `ExportDate`, or nothing when no file was written.
    virtual Routine exportImage(MediaType type);
    virtual Routine exportGif() { return nullptr; }
    virtual Routine exportMp4() { return nullptr; }
    Routine exportAs(MediaType type);
    /// The writers of the animated kinds. The textures stay the caller's.
    static Routine exportGif(std::shared_ptr<CanvasConfig> config, std::vector<Ref<Texture2D>> frameTextures);
    /// The same for pictures that are made as the writer needs them, each of them twice, so that no more than one is
    /// held at a time.
    static Routine exportGif(std::shared_ptr<CanvasConfig> config, int count, std::function<Bitmap(int index)> picture);
    static Routine exportMp4(std::shared_ptr<CanvasConfig> config, std::vector<Ref<Texture2D>> frameTextures);
    void initExportPanel();
    Routine on_export();

    static void describe(Class<FrameDocumentPanel>& c);

protected:
    void onAppBackground(bool inBackground) override;
    void onFrame() override;
    void onLateFrame() override;

    /// Playback shows the frames' pictures, and does not wait for anything else.
    virtual bool playsPictures() const { return true; }

    Ref<Transform> content() const { return find("view/frames/scroll/content"); }
    Ref<Transform> frameSwich() const { return find("view/buttonsA"); }
    Ref<Texture> curFrameTexture() const;

    /// Writes "config.json". A failure is logged.
    void storeRecord() const;
    /// Selects the current frame's toggle and refreshes both bars.
    void updateStrip();
    /// After the controller has moved the current frame: makes that index current and moves the toggle there.
    void followMove(int toIndex);
    /// After the controller has added frames from `added` on: gives them their toggle and makes them current.
    void placeAdded(int added);
    void scrollToCurrent();
    void stopPlaying();
    /// Does all of `saveFileE` within this call.
    void saveAtOnce();
    /// An error ends only the routine that it is raised in. This passes it on to the one that waited.
    static void raiseIfFailed(const Routine& step);
    /// The value of both is true for a yes: `(co_await confirm(...)).valueOr(false)`.
    static Routine confirm(std::string question, std::string yes);
    /// `number` fills the question's "{0}". The last frame must stay, and a toast says so.
    Routine confirmDelete(std::string question, int number);
    /// A new texture of what `framesBlit` draws over that colour.
    Ref<Texture2D> compose(Vector2 size, Color clearColor, const std::string& name);
    Ref<Texture2D> composeIcon(Color clearColor);
    Vector2 iconSize() const;
    /// Encodes by `type`, whatever the path looks like.
    static void savePicture(const Ref<Texture2D>& picture, const std::string& path, MediaType type);
    /// ".jpg" or ".png".
    static std::string extensionOf(MediaType type);

    Ref<SceneObject> framePlayRoot;
    Ref<RawImage> framePlayFG, framePlayBG;

private:
    /// Names and labels it after its position.
    void numberToggle(const Ref<Transform>& toggle) const;
    void setPlayPictures(int index) const;
    /// Draws only the toggles in the strip's window and a window's width either side of it.
    void hideFarToggles() const;
    static void showToggle(const Ref<Transform>& toggle, bool near);
    void layOutPlayView() const;

    Ref<Toggle> _playToggle, settingToggle;
    /// The positions of the toggles that are drawn; all others are not. Unknown after a toggle came or moved.
    mutable std::pair<int, int> nearToggles{0, -1}, thumbnailsShown{0, -1};
    mutable bool stripChanged = true;
    /// Frames in which every toggle is shown or hidden anew.
    mutable int wholePasses = 0;
    Routine saving, scrolling;
};

/// Base of a kind's editor. Begin its description with `c.base<QmTBaseMultiFramePanel>()`.
template <class T, class Base = FrameDocumentPanel>
class QmTBaseMultiFramePanel : public TBasePanelSingleton<T, Base> {
public:
    void onViewLoadComplete() { Base::onViewLoadComplete(); }

    static void describe(Class<QmTBaseMultiFramePanel>& c) {
        c.template base<TBasePanelSingleton<T, Base>>();
        c.handler("onViewLoadComplete", &QmTBaseMultiFramePanel::onViewLoadComplete);
    }
};

}  // namespace mavu
