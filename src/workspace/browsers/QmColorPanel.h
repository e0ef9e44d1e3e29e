#pragma once

#include "workspace/main/QmMainPanel.h"

namespace mavu {

class ColorPicker;

/// The one editor for whatever has a single colour. It knows nothing of what it edits: the caller installs the
/// callbacks and the settings before it shows. A callback that is not set is skipped.
class QmColorPanel : public TBasePanelSingleton<QmColorPanel>, public QmMainPanel::IReset {
public:
    static constexpr const char* preColorKeyA = "matA";
    static constexpr const char* opacityCaption = "透明度";

    Ref<ColorPicker> colorPicker;
    std::function<Color()> getColor;
    std::function<void(Color)> setColor;
    std::function<void(Color)> beginColor, endColor;  ///< They enclose each change.
    std::function<void()> reset;
    /// A light's alpha is its brightness, which presets leave alone; and it has further settings.
    bool _lightPanel = false;
    std::string Label_A_str = opacityCaption;
    float A_MaxValue = 1;  ///< What an alpha of 1 reads as; 0 for a colour without alpha.

    void clear();
    void doReset() override;

    void onViewLoadComplete();
    void onPanelVisible(bool v);
    void onUpdateUI();
    void onSetColor(Color c);
    void onBeginColor(Color c);
    void onEndColor(Color c);

    void on_preColorsA() { showPresets(true); }
    void on_pre_colors_close() { showPresets(false); }
    void on_preColor(Ref<Button> swatch);
    void on_longPreColor(Ref<ClickHandler> swatch);
    Routine on_lightPanel();

    static void describe(Class<QmColorPanel>& c);

private:
    void initPreColors();
    void showPresets(bool shown);
    void showAlpha();
    /// Shows the edited colour without writing it back.
    void readColor();
    void showSwatch(Color c);

    bool isReading = false;
};

}  // namespace mavu
