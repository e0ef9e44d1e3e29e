#pragma once

#include "drawing/panels/QmTBaseMultiFramePanel.h"
#include "drawing/panels/comics/FrameData.h"
#include "ui/panels/UIPanelFader.h"

namespace mavu {

class ColorPicker;
class InputField;
class StateButtonHandler;
class UIMultiTouchInput;

/// The editor of a strip comic: pictures, colours and texts of its panels, and the tool that moves, sizes and cuts
/// them.
class QmStripComicsPanel : public QmTBaseMultiFramePanel<QmStripComicsPanel>, public IOnLoadUI {
public:
    using Frame = StripComicsController::Frame;

    /// The 3D view as it was when the editor came up.
    Ref<Texture2D> refer;
    /// By row (upper, middle, lower) and column (left, centre, right).
    static constexpr TextAnchor textAnchor3x3[3][3] = {
        {TextAnchor::UpperLeft, TextAnchor::UpperCenter, TextAnchor::UpperRight},
        {TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight},
        {TextAnchor::LowerLeft, TextAnchor::LowerCenter, TextAnchor::LowerRight},
    };

    /// The toggle of the colour that the picker edits.
    Ref<Toggle> whatColor;
    /// What the transform tool moves: a panel or its picture.
    Ref<RectTransform> target;
    /// The panels that the tool's edit has touched.
    std::vector<Frame> selects;
    /// Page units to a pixel. Each gesture sets them, so that a panel stays under the pointer at any zoom.
    float transformMoveScale = 1, transformSizeScale = 1;
    /// Share of a picture's size to a pixel of pinching.
    float imageSizeScale = 0.01f;
    /// Seconds. A second pointer that comes later than this resizes from the first one's edge.
    float transformSizeScaleTimeByPivot = 0.4f;

    // QmStripComicsPanel.cpp: the document, its panels and their pictures.
    Routine onLoadUI() override;
    void onViewLoadComplete();
    void onPanelVisible(bool v) override;
    Routine openFile(std::shared_ptr<CanvasConfig> c, QmPaintOpenHandle openHandle) override;
    Routine saveFileE() override;
    /// Tries again to write the edits that could not be.
    Routine finishSavingE() override;
    void closeFile() override;
    Routine newIcon() override;
    Routine screenshot(Color clearColor) override;

    void onFrameSelect(Ref<Toggle> t) override;
    void onNoticeFrameSelect(int index);
    void swichFrame(int bIndex) override;
    /// There is no such bar here: the colour and text controls follow the current panel instead.
    void updateButtonsB_UI(int frameIndex) override;
    void onReferUse(Ref<Texture2D> texture);

    Routine on_back(Ref<Button> b);
    void on_fullScreen(Ref<Toggle> t);
    void on_camera(Ref<StateButtonHandler> b);
    void on_insert3DRef();
    Routine on_delete();

    // QmStripComicsPanelStyle.cpp: colours and text.
    Ref<ColorPicker> colorPicker() const;
    void on_frameColor(Ref<Toggle> t) { editColor(t, &ComicPanelRecord::frameColor); }
    void on_outlineColor(Ref<Toggle> t) { editColor(t, &ComicPanelRecord::outlineColor); }
    void on_textColor(Ref<Toggle> t) { editColor(t, &ComicPanelRecord::textColor); }
    void on_bgColor(Ref<Toggle> t) { editColor(t, nullptr); }
    void on_text(Ref<Toggle> t);
    void on_inputField_updateUI(Ref<InputField> field);
    void on_inputFieldChange(Ref<InputField> field);
    void on_fontSize_updateUI(Ref<Slider> s);
    void on_fontSize(Ref<Slider> s);
    void on_fontStyle_updateUI(Ref<StateButtonHandler> b);
    void on_fontStyle(Ref<StateButtonHandler> b);
    void on_verticalRow_updateUI(Ref<StateButtonHandler> b);
    void on_verticalRow(Ref<StateButtonHandler> b);
    void on_alignmentA_updateUI(Ref<StateButtonHandler> b);
    void on_alignmentB_updateUI(Ref<StateButtonHandler> b);

    // QmStripComicsPanelTransform.cpp: the transform tool.
    bool isImage() const { return target->name() == "image"; }
    void setTransformPanelVisible(bool v);
    /// Shows the buttons whose names hold "_A" or "_B", and the first and the last.
    void showTransformButtons(const std::string& ab);
    void addSelect(const Frame& f);
    /// The rectangle stays where it is.
    void setTargetPivot(Vector2 pivot);

    void on_transform() { setTransformPanelVisible(true); }
    void on_frameTransform(Ref<Toggle> t);
    void on_imageTransform(Ref<Toggle> t);
    void on_B_fillUp();
    void on_yesTransform();
    void on_closeTransform();

    void onOneTouchClick(PointerEvent event);
    void onOneTouchBegin();
    void onOneTouchMove(Ref<UIMultiTouchInput> input);
    void onTwoTouchBegin(Ref<UIMultiTouchInput> input);
    void onTwoTouchMove(Ref<UIMultiTouchInput> input);
    void onTwoTouchEnd();

    static void describe(Class<QmStripComicsPanel>& c);

protected:
    void onCreate() override;
    void onAppBackground(bool inBackground) override;
    /// Closing the window leaves the editor too, so the icon should show the last changes.
    void onAppQuit() override;

private:
    Ref<StripComicsController> comics() const { return framesController.as<StripComicsController>(); }
    Frame curFrame() const { return comics()->curFrame(); }
    void showBars(bool shown);
    void showImage(const Ref<Texture2D>& texture);
    /// For messages that a control insists on sending.
    void ignore() {}

    static void describeStyle(Class<QmStripComicsPanel>& c);
    /// No field stands for the page's colour.
    void editColor(const Ref<Toggle>& t, Color ComicPanelRecord::*field);
    void refreshColor(Ref<Toggle> t);
    void onColorChanged(Color color);
    void onAlignment();
    void redrawAndSave();
    void saveEdit();

    static void describeTransform(Class<QmStripComicsPanel>& c);
    template <Ref<Toggle> QmStripComicsPanel::*option>
    void remember(Ref<Toggle> t) {
        this->*option = t;
    }
    static bool isOn(const Ref<Toggle>& option);
    bool cutMode() const { return isOn(_framesMatch) && !isImage(); }
    /// Notes that the panel which that is part of has changed.
    void addSelectOf(const Ref<Transform>& part);
    /// Ends the gesture and the cut that are under way.
    void releaseTarget();
    /// Hides the tool, and gives the panels of its edit.
    std::vector<Frame> endTransform();
    void movePanel(Vector2 by);
    void resizePanel(Vector2 by);
    void transformImage(UIMultiTouchInput& input);
    /// False while the panel is not over another, and so is only moved.
    bool trapezoidalMatch(Vector2 pointer);
    Ref<Trapezoidal> findBaseTrapezoidal(Vector2 pointer) const;
    void beginTrapezoidalMatch(const Ref<Trapezoidal>& base, const Ref<Trapezoidal>& top);
    void endTrapezoidalMatch();

    Color ComicPanelRecord::*colorField = nullptr;
    /// The alignment's column and row.
    Ref<StateButtonHandler> alignmentA, alignmentB;

    /// The tool's options: cutting, snapping, and the axes along which a pinch scales a picture.
    Ref<Toggle> _framesMatch, _alignAuto, _scaleX, _scaleY;
    /// The next fill-up gives the picture half its pixel size instead.
    bool reset = false;
    /// Without snapping.
    Vector2 targetAlignPosition, targetAlignSize;
    double pointATime = 0;
    /// For each axis, by how much the present gesture resizes it: 1, 0 or -1.
    Vector2 transformSizeScaleByPivot;
    /// During a cut: the shape that is cut, the one that gets the other part, and the outline before.
    Ref<Trapezoidal> baseTrapezoidal, topTrapezoidal;
    Polygon::SharedCorners baseTrapezoidalPoints;
    Rect baseWorldRect;
};

}  // namespace mavu
