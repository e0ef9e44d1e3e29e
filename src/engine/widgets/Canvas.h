#pragma once

#include <memory>

#include "engine/render/Drawable.h"
#include "engine/widgets/RectTransform.h"

namespace mavu {

class UiBatch;

enum class RenderMode {
    Overlay,  ///< On the screen after all cameras. Its world units are the screen's pixels.
    Camera,   ///< Fills the view of its camera, which may draw into a texture. Without a camera it is an overlay.
    World,    ///< Stands where its transform puts it, for every camera that sees its layer.
};

/// Draws the graphics below it, later siblings on top. A canvas below another only hides its part while disabled.
class Canvas : public UiComponent, private Drawable {
public:
    Canvas();
    ~Canvas() override;

    /// The topmost canvas at or above a node: the one that draws it.
    static Ref<Canvas> of(const SceneNode& node);
    /// Brings the canvases that fill a screen or camera up to date. The frame does so before events and layout.
    static void fitAll();

    RenderMode renderMode() const { return _renderMode; }
    void setRenderMode(RenderMode mode);
    Ref<Camera> worldCamera() const { return _worldCamera; }
    void setWorldCamera(Ref<Camera> camera);
    /// How far in front of its camera it lies. A UI camera at z = -100 puts it at z = 0.
    float planeDistance() const { return _planeDistance; }
    void setPlaneDistance(float distance);
    int sortingOrder = 0;  ///< Higher draws later and is hit first.

    bool isOverlay() const;
    /// The camera that pointers look through: none for an overlay, the main one for a world canvas without its own.
    Ref<Camera> eventCamera() const;
    /// Pixels to a unit; 1 for a world canvas.
    float scaleFactor() const { return _scaleFactor; }
    /// Sizes and places it to fill its screen or camera.
    void fit();

    /// The draw calls that its latest picture took.
    int batchCount() const;

    static void describe(Class<Canvas>& c);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    std::optional<DrawOrder> orderIn(const View& view) override;
    void fingerprint(Fingerprint& print) override;
    bool hidesView() const override;
    void draw(const View& view) override;
    /// What the batch gathered for a view depends on besides the canvas's own nodes.
    uint64_t gathering(const View& view) const;
    void collect(const View& view);

    RenderMode _renderMode = RenderMode::Overlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100;
    float _scaleFactor = 1;
    View _askedView;
    std::unique_ptr<UiBatch> _batch;
    uint64_t _gatheredFor = 0;  ///< The `gathering` that the batch holds.
};

/// Scales the canvas on its object so that the screen measures as many units as the reference resolution.
class CanvasScaler : public Component {
public:
    Vector2 referenceResolution() const { return _referenceResolution; }
    void setReferenceResolution(Vector2 resolution);
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return _match; }
    void setMatchWidthOrHeight(float match);

    float scaleFor(Vector2 pixels) const;

    static void describe(Class<CanvasScaler>& c);

protected:
    void onEnable() override { refit(); }

private:
    void refit();

    Vector2 _referenceResolution{1600, 900};
    float _match = 1;
};

}  // namespace mavu
