#pragma once

#include "drawing/Lumbrix.h"
#include "drawing/panels/QmPaintOpenHandle.h"
#include "engine/render/Texture.h"
#include "ui/panels/TBasePanelSingleton.h"
#include "ui/panels/UIPanelFader.h"

namespace mavu {

class Button;
class ClickHandler;
class ColorPicker;
class Eyedropper;
class Image;
class Slider;
class Toggle;

/// The controls that lie over the canvas while a painting or a 2D animation is open.
class QmPaintPanel2 : public TBasePanelSingleton<QmPaintPanel2>, public IOnLoadUI {
public:
    class MultiTouchSymmetryHandle;
    class MultiTouchTransformHandle;

    static constexpr const char* AnimationPanelToggle = "view/left/content/_animation2dPanel";
    static constexpr const char* MultiFramePanelToggle = "view/left/content/_multiFramePanel";
    static constexpr const char* preColorKey = "paint";

    /// The picture of the 3D view, taken when the screen was entered.
    Ref<Texture2D> refer;
    Ref<Toggle> brushItemMold, brushTextureItemMold;
    /// Pixels of the paper for each pixel that the pointer moves.
    float symmetryMoveScale = 1;
    float transformMoveScale = 1;
    /// The scale that is added for each pixel that two pointers spread.
    float transformSizeScale = 0.0025f;

    void open(std::shared_ptr<CanvasConfig>, QmPaintOpenHandle) {}
    void close();
    /// Shows the side toggle of the open document's kind, or hides both.
    void open_MFPP_APP_Toggles(bool v);
    Routine onLoadUI() override;
    void on_closeSubPanels();
    bool isTransforming() const { return bool(_curLayerT); }

    static void describe(Class<QmPaintPanel2>& c);

protected:
    void onCreate() override;

private:
    static Ref<CanvasController> canvas();
    static Ref<ScreenCameraController> screenCamera();
    static Ref<QmPaintUndoManager> undoManager();
    static Ref<Brushs> brushs();
    /// Answers the messages that need an answer and nothing else.
    void ignore() {}

    // The frame of the screen: QmPaintPanel2.cpp.
    void onViewLoadComplete();
    void onPanelVisible(bool v);
    Routine fadeCameraE(bool to3D);
    Routine newRefer();
    Routine on_back(Ref<Button> b);
    Routine on_clear();
    void on_clearNow();
    void doUndo();
    void doRedo();
    void on_fullScreen(Ref<Toggle> t);
    void fullScreen(bool v);
    static void showEditorView(bool v);
    void on_bgWhite(Ref<Toggle> t);
    void on_bgWhite_updateUI(Ref<Toggle> t);
    Routine on_LongPressed_bgWhite();

    // Brushes and their slots: QmPaintPanel2Brushes.cpp.
    Ref<Image> dimming() const;
    Ref<Transform> subPanel(const std::string& path) const;
    Ref<Transform> shortcutBar() const { return find("view/floatMenu/content/root/shortcutBrushs"); }
    std::vector<Ref<Toggle>> shortcutToggles() const;
    void hideSubPanels();
    void initBrushs();
    void initShortcutBrushInfos();
    void useShortcutBrushInfo(int shortcutIndex);
    void on_shortcutBrush(Ref<Toggle> t);
    void on_shortcutBrush_updateUI(Ref<Toggle> t);
    Ref<Toggle> getEmptyBrushShortcut() const;
    Routine on_addShortcutBrush(Ref<ClickHandler> b);
    Routine on_removeBrushShortcut(Ref<ClickHandler> shortcutH);
    void brushChange();
    void switchBrushsPanel(bool on);
    void on_brushsPanel_updateUI(Ref<Toggle> t);
    void on_brushsPanel(Ref<Toggle> t);
    void on_brushSelect(Ref<Toggle> t);
    void on_reset();
    static void describeBrushes(Class<QmPaintPanel2>& c);

    // The settings of the current brush: QmPaintPanel2BrushSettings.cpp.
    void showBrushInfosPanel(bool v);
    void refreshBrushControls();
    void showBrush();
    void showVariants(const std::string& list, const std::vector<Ref<Texture>>& icons, int current,
                      void (QmPaintPanel2::*select)(Ref<Toggle>));
    void showBrushTextures(bool v);
    void showBrushMaterial(bool v);
    void selectBrushTexture(Ref<Toggle> t);
    void selectBrushMaterial(Ref<Toggle> t);
    void sliderPanel(bool v);
    void showRotationSetting(const Ref<Transform>& sliderPanelT);
    void showRadiusSetting(const Ref<Transform>& sliderPanelT);
    void on_rotationSlider(Ref<Slider> s);
    void on_radiusSlider(Ref<Slider> s);
    void showLineSetting(bool v);
    void on_spacingSlider(Ref<Slider> s);
    void showPressureSetting(bool v);
    void on_pressureSetting();
    void on_pressureWeightsSlider(Ref<Slider> s);
    void on_pressureWeightsSlider_end(Ref<Slider> s);
    void on_brushSizeSlider_updateUI(Ref<Slider> s);
    void on_brushSizeSlider(Ref<Slider> s);
    void on_brushAlphaSlider_updateUI(Ref<Slider> s);
    void on_brushAlphaSlider(Ref<Slider> s);
    void beginBrushPreview();
    void endBrushPreview();
    static void describeBrushSettings(Class<QmPaintPanel2>& c);

    // The colour: QmPaintPanel2Color.cpp.
    void initColorPicker();
    Color getBrushColor() const;
    /// With `alpha_1` the colour's alpha becomes the opacity; without, the opacity stays.
    void setBrushColor(Color value, bool alpha_1);
    void on_brushColor_updateUI(Ref<Toggle> t);
    void on_brushColor(Ref<Toggle> t);
    void openColorPicker(bool v);
    void on_colorPickerClose();
    void setColor(Color value);
    void on_preColor(Ref<Button> b);
    void on_longPreColor(Ref<ClickHandler> b);
    void on_Labels();
    void on_resetColor();
    Ref<Eyedropper> dropper() const;
    void on_dropper() { startRoutine(dropColorE(1)); }
    void on_LongPressed_dropper() { startRoutine(dropColorE(0)); }
    /// `a` is the white-out of the reference meanwhile.
    Routine dropColorE(float a);
    void on_dropperEnd();
    static void describeColor(Class<QmPaintPanel2>& c);

    // The white-out, symmetry and mirror sheets: QmPaintPanel2Sheets.cpp.
    void showSheet(std::string_view path, bool v);
    void setBgWhitePanelVisible(bool v);
    void on_bgWhiteSlider_updateUI(Ref<Slider> s);
    void on_bgWhiteSlider(Ref<Slider> s);
    void setSymmetryPanelVisible(bool v);
    void on_symmetryPanel();
    void on_closeSymmetry();
    void on_resetSymmetry();
    Routine on_edgeSlider_updateUI(Ref<Slider> s);
    void on_edgeSlider(Ref<Slider> s);
    void on_edgeSlider_end(Ref<Slider> s);
    void on_reverse_updateUI(Ref<Toggle> t);
    void on_reverse(Ref<Toggle> t);
    void setMirrorPanelVisible(bool v);
    void mirror(bool isHorizon);
    void on_bgWhitePanel() { setBgWhitePanelVisible(true); }
    void on_bgWhitePanel_updateUI();
    void on_closeBgWhite() { setBgWhitePanelVisible(false); }
    void on_symmetryPanel_updateUI();
    void on_yesSymmetry() { setSymmetryPanelVisible(false); }
    void on_mirrorPanel() { setMirrorPanelVisible(true); }
    void on_mirrorPanel_updateUI();
    void on_closeMirror() { setMirrorPanelVisible(false); }
    void on_horizon() { mirror(true); }
    void on_vertical() { mirror(false); }
    static void describeSheets(Class<QmPaintPanel2>& c);

    // The transform sheet: QmPaintPanel2Transform.cpp.
    void setTransformPanelVisible(bool v);
    void prepareTransformSheet(const std::string& helpPage, bool offersSky);
    void on_transformPanel();
    Routine on_referTransformPanel();
    Routine on_referMerge();
    Routine referTransform(bool merge, std::string message);
    void beginTransformTarget(const Ref<Transform>& t, bool merge, const std::string& message);
    void endTransformTarget(bool ok);
    void on_resetTransform();
    Routine on_yesTransform();
    void on_referA_updateUI(Ref<Toggle> t);
    Routine on_referA(Ref<Toggle> t);
    void on_transformPanel_updateUI();
    void on_closeTransform() { endTransformTarget(false); }
    void on_scaleX_updateUI(Ref<Toggle> t) { _scaleX = t; }
    void on_scaleY_updateUI(Ref<Toggle> t) { _scaleY = t; }
    static void describeTransform(Class<QmPaintPanel2>& c);

    /// Where the reference lies while it is shown in front of the layers.
    static constexpr float referFrontZ = 50;

    /// The white-out from before its toggle was switched on.
    float _saveReferWhite = 0;
    bool whitedOut = false;

    Ref<Toggle> _brushColor, _brushsPanelToggle;
    Ref<Slider> _brushSizeSlider, _brushAlphaSlider;
    /// False between one slot going off and the next coming on, which tells another slot from the same one again.
    bool _shortcutBrushToggle_IsOn = true;

    Ref<ColorPicker> colorPicker;
    int labelIndex = 0;
    /// The reference's white-out and depth from before the eyedropper.
    float saveAlpha = 0;
    float saveReferLayerZ = 0;

    /// The symmetry from before its sheet.
    int _edgeCount = 0;
    bool reverse = false;

    /// The quad that is being transformed, and how it lay before.
    Ref<Transform> _curLayerT;
    bool _merge = false;
    Vector3 savePosition, saveScale;
    Quaternion saveRotation;
    Ref<Toggle> _scaleX, _scaleY;
};

}  // namespace mavu
