#pragma once

#include <memory>

#include "drawing/Lumbrix.h"
#include "engine/core/Component.h"
#include "foundation/TSingleton.h"
#include "foundation/input/MultiTouchInput.h"

namespace mavu {
class Material;
class Text;
}  // namespace mavu

namespace mavu::Lumbrix::Controllers {

/// The view of the paper: one pointer paints a stroke, two pan, zoom and turn. While it is disabled nothing is painted.
class ScreenCameraController : public TSingleton<ScreenCameraController>, public MultiTouchInput::IHandler {
public:
    ScreenCameraController();
    ~ScreenCameraController() override;

    /// The remembered view of a paper that has just been opened is zoomed out by this at least, and further where
    /// the bars would cover the paper; it lies in the middle of the room that they leave.
    float cameraSizeScaleByOpen = 1.5f;
    /// The zoom label, if there is one. Its parent is shown and hidden.
    Ref<Text> canvasScaleText;
    /// Seconds after the first finger in which a second one turns the stroke into a view gesture.
    float resizeTimeByPivot = 0.4f;
    bool twoTouchEnable = false;
    /// Per pixel that the fingers move, as shares of the orthographic size.
    float moveScale = 0.001f;
    float sizeScale = 0.001f;
    /// The limits of the orthographic size, as multiples of that of the home view.
    float sizeMaxScale = 2;
    float sizeMinScale = 0.25f;

    Ref<Camera> _camera() const;
    Ref<QmPaintUndoManager> undoManager() const;

    void open();
    void close() {}
    /// Remembers the view of a paper that has just been opened, for the shape of the screen and of its bars now.
    void resetLastTransform();

    void onOneTouchBegin(MultiTouchInput& input) override;
    void onOneTouchMove(MultiTouchInput& input) override;
    void onOneTouchEnd(MultiTouchInput& input) override;
    void onTwoTouchBegin(MultiTouchInput& input) override;
    void onTwoTouchMove(MultiTouchInput& input) override;
    void onTwoTouchEnd(MultiTouchInput& input) override;

    /// Ends a stroke that is under way and records it at once. Call this before the canvas texture changes or goes.
    void finishStroke();

    std::string getCanvasScaleStr() const;
    /// Snaps a view that is close to 100 %, to the centre or to a quarter turn.
    Routine autoCanvasScaleE();
    /// With `to3D` it remembers the view and eases to the home view; without, from the home view to the remembered one.
    Routine fadeCamera(bool to3D);
    Routine fadeCameraRotation();

    /// The current brush's size and the colour's alpha, both from 0 to 1.
    float size() const;
    void setSize(float size);
    float alpha() const;
    void setAlpha(float alpha);
    /// The preview of the brush, for as long as a slider is dragged.
    void brushInfoBegin(float rotation);
    void updateBrushInfo();
    void brushInfoEnd();

    static void describe(Class<ScreenCameraController>& c);

protected:
    void onCreate() override;
    void onAppBackground(bool inBackground) override;
    /// While nobody has moved the paper since it was opened, it keeps fitting the room that the bars leave, when
    /// they come and go and when the window changes its shape.
    void onLateFrame() override;

private:
    /// Where the camera stands.
    struct Viewpoint {
        float orthographicSize = 0;
        Vector3 position;
        Quaternion rotation;
    };
    enum class Stroke { None, Drawing, Ended };

    // Positions are screen pixels. `age` is how many seconds before this frame the pointer was there.
    void beginLine(Vector2 touchScreenPosition, float pressure);
    void continueLine(Vector2 touchScreenPosition, float pressure, float age = 0);
    void endLine(Vector2 touchScreenPosition, float pressure, bool withoutPosition);
    Vector3 addPoint(Vector2 screenPosition, float pressure, float age = 0);
    bool paintsWith(const MultiTouchInput& input) const;
    /// Once a frame: every position that the pointer has passed since the last one, and then this one.
    void follow(Vector2 position, float pressure);
    Routine addRedoE();
    void recordStroke();
    void cancelStroke();
    void onPointersLost();
    void updateReferBrush();

    Viewpoint viewpoint() const;
    Viewpoint homeViewpoint() const;
    Viewpoint lastViewpoint() const { return {lastOrthographicSize, lastPosititon, lastRotation}; }
    bool shows(const Viewpoint& view) const;
    void setViewpoint(const Viewpoint& view);
    void moveView(MultiTouchInput& input);
    Routine ease(Viewpoint from, Viewpoint to, float seconds, bool realtime);
    void showCanvasScale(bool v);
    Vector3 overlayPosition(Vector2 screenPosition) const;

    std::unique_ptr<BrushContext> brushContext;
    float lastOrthographicSize = 0;
    Vector3 lastPosititon;
    Quaternion lastRotation;
    /// The remembered view is still that of a paper just opened, which is fitted anew to the screen it is shown on.
    bool lastIsOpening = false;
    /// That view, for as long as the camera shows it.
    std::optional<Viewpoint> shownOpening;
    double pointATime = 0;
    int onePointerId = 0;
    float vSizeMin = 10;
    float vSizeMax = 100;
    Ref<Transform> referBrush;
    Ref<Transform> brushInfo;
    Ref<Transform> brushInfoSize;
    Ref<Material> brushInfoMaterial;
    Vector3 brushInfoPosition;

    Stroke stroke = Stroke::None;
    /// The last frame whose pointer positions joined the stroke.
    int64_t followedFrame = -1;
    float lastPressure = 1;
    /// The orthographic size at which the wheel began the last view gesture; none for fingers.
    std::optional<float> sizeBeforeWheel;
    Routine merging, recording, snapping;
};

}  // namespace mavu::Lumbrix::Controllers
