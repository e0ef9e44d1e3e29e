#pragma once

#include "drawing/panels/QmTMultiFramePanel.h"
#include "engine/core/Global.h"
#include "engine/render/Shader.h"

namespace mavu {

/// The editor of a drawn animation. Each of its frames is a pair of pictures: a foreground at an even index, and the
/// background after it.
class QmAnimation2dPaintPanel : public QmTMultiFramePanel<QmAnimation2dPaintPanel> {
public:
    static constexpr const char *FGLayerName = "FGLayer", *BGLayerName = "BGLayer";
    static constexpr const char *BackOnionSkinName = "backOnionSkin_", *NextOnionSkinName = "nextOnionSkin_";
    static inline Global<std::string> _videoPath;

    /// Painting goes to the foreground, or else to the background.
    bool drawFGLayer = true;
    /// How many neighbours shine through on each side.
    int maxOnionSkinCount = 3, onionSkinBackCount = 0, onionSkinNextCount = 0;
    /// Of the nearest one. The second has half of it, the third a third.
    float onionSkinAlphaBegin = 0.3f;
    Ref<Shader> OnionSkinBackShader, OnionSkinNextShader;

    int mainFrameOffset() const override { return 2; }
    int curFrameFGIndex() const { return framesController->curFrameIndex(); }
    /// Puts that pair on the canvas.
    void setCurFrameFGIndex(int value);
    int curFrameBGIndex() const { return curFrameFGIndex() + 1; }
    Ref<RenderTexture> curFrameFG() const { return multiFrameController()->getFrame(curFrameFGIndex()); }
    Ref<RenderTexture> curFrameBG() const { return multiFrameController()->getFrame(curFrameBGIndex()); }

    Routine openFile(std::shared_ptr<CanvasConfig> c, QmPaintOpenHandle openHandle) override;
    Ref<Toggle> addFrameToggle(int& index) override;
    void onFrameSelect(Ref<Toggle> t) override;
    void insertFrame(int toIndex) override;
    void swichFrame(int bIndex) override;
    void updateSelect_UI() override;

    void updateOnionSkin(int back, int next);
    /// With the two counts, or with none while it is switched off.
    void updateOnionSkin();

    void framesBlit(const RenderTarget& rt) override { blitPair(rt, curFrameFGIndex()); }
    std::vector<MediaType> exportTypes() const override { return {MediaType::Image, MediaType::Gif, MediaType::Mp4}; }
    using FrameDocumentPanel::exportGif;
    using FrameDocumentPanel::exportMp4;
    Routine exportGif() override;
    Routine exportMp4() override { return exportWith(&FrameDocumentPanel::exportMp4, "正在导出Mp4..."); }
    void onEnd(const std::string& videoPath);

    void on_new() override { addPair(nullptr, nullptr); }
    void on_copy() override { addPair(curFrameFG(), curFrameBG()); }
    Routine on_delete();
    void on_swich();
    Routine on_merge();
    void on_drawFGLayer_updateUI(Ref<Toggle> t);
    void on_drawFGLayer(Ref<Toggle> t);
    void on_onionSkin_updateUI(Ref<Toggle> t);
    void on_onionSkin(Ref<Toggle> t);
    void on_onionSkinBackSlider_updateUI(Ref<Slider> s) { showCount(s, onionSkinBackCount); }
    void on_onionSkinNextSlider_updateUI(Ref<Slider> s) { showCount(s, onionSkinNextCount); }
    void on_onionSkinBackSlider() {}
    void on_onionSkinNextSlider() {}
    void on_onionSkinBackSlider_end(Ref<Slider> s);
    void on_onionSkinNextSlider_end(Ref<Slider> s);

    static void describe(Class<QmAnimation2dPaintPanel>& c);

protected:
    void onCreate() override;

private:
    using Pictures = std::vector<Ref<Texture2D>>;
    using Writer = Routine (*)(std::shared_ptr<CanvasConfig>, Pictures);

    /// Copies of the two, or empty pictures for none.
    void addPair(Ref<RenderTexture> fg, Ref<RenderTexture> bg);
    /// Makes the pair current, with its onion skin.
    void showPair(int fgIndex);
    void mergeFG();
    /// `direction` is -1 for the earlier frames and 1 for the later.
    void showOnionSide(const char* stem, const Ref<Shader>& shader, int count, int direction) const;
    void showCount(const Ref<Slider>& s, int count) const;

    void blitPair(const RenderTarget& rt, int fgIndex) const;
    /// The pair over white.
    Bitmap composePair(const RenderTarget& rt, int fgIndex) const;
    /// Appends a picture of every pair over white. The caller destroys them, also when it is cut short.
    Routine exportFrameTextures(Pictures* pictures);
    Routine exportWith(Writer writer, std::string loadingText);

    bool onionSkin = false;
};

}  // namespace mavu
