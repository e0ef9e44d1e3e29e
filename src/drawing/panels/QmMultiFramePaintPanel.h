#pragma once

#include "drawing/panels/QmTMultiFramePanel.h"

namespace mavu {

/// The editor of a layered painting. Its frames are the layers, the last one on top.
class QmMultiFramePaintPanel : public QmTMultiFramePanel<QmMultiFramePaintPanel> {
public:
    static constexpr const char* LayerName = "layer_";
    /// The two previews that other documents use as references: over white, and over nothing.
    static constexpr const char* ScreenshotNames[] = {"ss0", "ss1"};

    static std::vector<std::string> referPaths(const CanvasConfig& config);
    static std::string getScreenshotPath(const CanvasConfig& config, const std::string& s_name);

    Routine openFile(std::shared_ptr<CanvasConfig> c, QmPaintOpenHandle openHandle) override;
    Routine saveFileE() override;
    void framesBlit(const RenderTarget& rt) override;
    void swichFrame(int bIndex) override;
    void updateButtonsB_UI(int frameIndex) override;
    /// Stacks the frames on the canvas.
    void updateLayers();

    void onPanelVisible(bool v) override;
    void on_new() override;
    void on_copy() override;
    Routine on_delete();
    Routine on_merge();
    void on_frameAlphaSlider(Ref<Slider> s);
    void on_frameAlphaSlider_end() { storeRecord(); }
    void on_frameEnable(Ref<Toggle> t);

    static void describe(Class<QmMultiFramePaintPanel>& c);

private:
    void mergeDown();
    Routine savePreview(std::string s_name, Color clearColor);
};

}  // namespace mavu
