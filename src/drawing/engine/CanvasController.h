#pragma once

#include "drawing/Lumbrix.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "foundation/TSingleton.h"

namespace mavu::Lumbrix::Controllers {

/// The paper: its layers, the reference picture, and the camera that gathers marks in a texture.
/// A unit is a pixel of the paper, whose centre is the origin; a smaller z lies in front.
class CanvasController : public TSingleton<CanvasController> {
public:
    /// A view of one layer's quad.
    struct LayerData {
        Ref<Renderer> layer;

        Ref<RenderTexture> texture() const;
        void setTexture(const Ref<RenderTexture>& texture) const;
        float alpha() const;
        void setAlpha(float alpha) const;
        bool active() const;
        void setActive(bool active) const;
        /// Relative to `zPosititonStart`.
        void setZPosititon(float z) const;
    };

    static constexpr float zPosititonStart = 100;

    /// In pixels. The width is 0 while no paper is open.
    int width = 0;
    int height = 0;
    int brushLayerId = Layer::Marks;
    int tempRenderLayerId = Layer::Preview;
    int paintLayerId = Layer::Paper;
    Ref<ScreenCameraController> screenCameraController;
    /// Holds the stroke under way, for brushes that lay it on the canvas in one go.
    Ref<RenderTexture> oneDrawTexture;
    Color clearColor = Color::clear;
    Ref<Material> referMaterial;
    Ref<Renderer> oneDrawLayer;
    Ref<Shader> layerShader;

    /// False, logged and with nothing changed, for a size that cannot be painted on.
    bool open(int w, int h);
    void close();
    Vector2 size() const { return {float(width), float(height)}; }

    Ref<Camera> drawCamera() const { return _drawCamera; }
    /// The texture that is painted on.
    Ref<RenderTexture> canvasTexture() const { return _canvasTexture; }
    void setCanvasTexture(Ref<RenderTexture> texture);
    bool oneDrawMode() const { return _oneDrawMode; }
    void setOneDrawMode(bool on);
    void clearOneDrawLayer();
    /// None stands for `canvasTexture`.
    void clearCanvas(const Ref<RenderTexture>& r = nullptr);
    /// Lays the stroke on the canvas a frame from now, when its last marks have been drawn.
    Routine mergeOneDrawLayerToCanvaLayerE();
    void mergeOneDrawLayer();

    Ref<Renderer> createLayer(const std::string& name, const Ref<Shader>& shader = nullptr);
    /// Creates it if need be.
    LayerData getLayer(const std::string& name, const Ref<Shader>& shader = nullptr);
    LayerData oneDrawLayerData() const { return {oneDrawLayer}; }
    /// The quad that shows `canvasTexture`; none while that layer is hidden.
    Ref<Transform> curLayerT() const;
    void removeLayer(const std::string& name);
    /// Only the layer with that very number.
    void removeLayer(const std::string& prefix, int startIndex);

    Ref<Transform> referLayerT() const { return find("referLayer"); }
    Ref<Texture2D> referTexture() const;
    /// How far the reference is washed towards white, from 0 to 1.
    float referWhite() const;
    void setReferWhite(float white);
    /// Shows or hides the reference, the white paper and its border.
    void setHelpLayer(bool v);
    /// Fits the picture into the paper. None shows no reference.
    void setRefer(const Ref<Texture2D>& refer);
    Ref<MeshFilter> outLineLayerA() const { return find<MeshFilter>("outLineLayerA"); }
    Ref<MeshFilter> outLineLayerB() const { return find<MeshFilter>("outLineLayerB"); }

    /// Bakes a quad, as it is placed, into the canvas texture as one undo step.
    Routine merge(Ref<Transform> curLayerT);
    /// The same for the reference, without its white wash.
    Routine referMerge();

    static void describe(Class<CanvasController>& c);

private:
    void initCanvasCamera();
    void initOutLineLayer();
    void initIgnoreLayersByDelete();
    void deleteAllLayers();
    void aimDrawCamera();
    Ref<Material> shownReferMaterial() const;

    Ref<Camera> _drawCamera;
    Ref<RenderTexture> _canvasTexture;
    bool _oneDrawMode = true;
    /// The objects of the scene itself, as against the layers made since.
    std::vector<Ref<Transform>> ignoreLayersByDelete;
};

}  // namespace mavu::Lumbrix::Controllers
