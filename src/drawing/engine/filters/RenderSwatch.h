#pragma once

#include <optional>

#include "drawing/engine/FillRegion.h"
#include "drawing/engine/Point.h"
#include "drawing/engine/filters/Filter.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/TexturePatch.h"

namespace mavu::Lumbrix::Tools::Filters {

/// The end of every chain: draws each point as one quad with the brush's material.
class RenderSwatch : public FilterWithNextNode {
public:
    /// How far from the canvas, along z, marks are placed.
    static constexpr float BrushOffset = 50;

    /// For a brush without material variants.
    Ref<Material> NormalMaterial;
    /// For the preview of a straight line; optional.
    Ref<Material> TempMaterial;
    /// What is drawn with.
    Ref<Material> vMaterialIns;
    Ref<Material> vTempMaterialIns;
    /// A copy for each run of equal colours in a pass.
    std::vector<Ref<Material>> materials;
    bool pressure2Size = true;
    /// Whether the material gets "_Dir" (to the mark before), "_Point" and "_Pressure".
    bool dir = false;
    bool pointPosition = false;
    bool pressure = false;
    /// Tiles the main texture by the brush's size.
    bool size2uv = false;

    Ref<Material> materialIns() const { return vMaterialIns; }
    Ref<Texture> mainTexture() const { return vMaterialIns->mainTexture(); }
    void setMainTexture(const Ref<Texture>& texture);
    Ref<Texture> blurTexture() const { return vMaterialIns->getTexture("_BlurTex"); }
    void setBlurTexture(const Ref<Texture>& texture) { vMaterialIns->setTexture("_BlurTex", texture); }

    void init(Brush& b) override;
    /// Brings the copies in line with `vMaterialIns`.
    void resetMaterials();
    /// `materialIndex` counts the copies that the pass has taken.
    const Ref<Material>& getNewMaterial(int& materialIndex, Color color);
    bool FilterBody(BrushContext& brushLineContext) override;

    /// The tip is the open end of the stroke, whose marks the next input may still change. It is painted like the rest,
    /// after a frame's last pass, and what it covered is put back before any further mark lands.
    void showTip(BrushContext& context);
    void hideTip();

    static void describe(Class<RenderSwatch>& c);

private:
    /// What all the marks of a pass share.
    struct Pass {
        BrushContext& context;
        const Brush& brush;
        int layer;
        Ref<Camera> camera;
        float z;
    };

    static Pass passForCanvas(BrushContext& context);
    void noteTip(BrushContext& context, bool hasNewMarks);
    /// In texels of the paper.
    Rect tipArea(const Pass& pass) const;
    void drawPoint(const Point& point, const Ref<Material>& mat, const Pass& pass);
    void drawMesh(const Point& point, Vector2 meshSize, const Ref<Material>& mat, const Pass& pass) const;
    /// Gives a fill material its "_Region". False when the mark would add nothing to the stroke.
    bool setRegion(Material& mat, const Point& point, const BrushContext& context);
    /// What the paper held as the stroke under way began, for materials that take its "_Before".
    const Ref<RenderTexture>& paperBefore(const Pass& pass);

    std::optional<Vector2> lastPoint;
    std::vector<Point> tip;
    /// The id of the newest input point that `tip` was made from.
    std::optional<int> tipEnd;
    bool tipHasChanged = false;
    TexturePatch underTip;
    /// Of the stroke under way.
    struct Fill {
        int strokeId;
        FillRegion region;
        /// What the stroke lays over the paper.
        Ref<Texture2D> laid;
        float pressure = 0;
    };
    std::optional<Fill> fill;
    Ref<RenderTexture> before;
    int beforeStrokeId = -1;
};

}  // namespace mavu::Lumbrix::Tools::Filters
