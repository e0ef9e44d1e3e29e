#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/pipeline/Lighting.h"
#include "engine/render/pipeline/Painter.h"

namespace mavu {

class Highlighter;

/// All that a view's layers hold at this moment, in drawing order. Gathering it needs no GL.
class DrawList {
public:
    explicit DrawList(const View& view);

    bool empty() const { return items_.empty(); }
    bool needsDepth() const { return needsDepth_; }
    /// Something in it mirrors its surroundings.
    bool mirrors() const { return mirrors_; }
    /// Something in it covers the whole view in opaque colour, so that nothing beneath the list shows.
    bool hidesView() const { return hidesView_; }
    uint64_t fingerprint() const { return print_.value(); }

    /// Brings the shadow maps up to date.
    void prepareShadows();
    const Lighting& lighting() const { return lighting_; }

    /// What a picture of the list is made of, thing by thing, with the pixels that each can touch.
    struct Sketch {
        uint64_t whole = 0;                                              ///< all that has no pixels of its own
        std::unordered_map<uint64_t, std::pair<uint64_t, Rect>> things;  ///< by key: fingerprint and pixels
    };
    /// After `prepareShadows`, for a picture of the view's size.
    Sketch sketch(const View& view) const;
    /// The pixels in which the pictures of two lists differ, as rectangles that do not overlap (none for no change);
    /// nullopt if that cannot be told.
    static std::optional<std::vector<Rect>> changes(const Sketch& before, const Sketch& now);
    void setSurroundings(Ref<Texture> cubeViews) { lighting_.setSurroundings(cubeViews); }
    /// Drops the outlines that were kept from earlier pictures, so that the next are traced afresh.
    static void forgetOutlines();
    /// The view may be another from the same point, such as a tile or a cube's face. Draws only within `clip`.
    void draw(const Surface& surface, const View& view, std::optional<Rect> clip = {});

private:
    struct RendererPart {
        Renderer* renderer;
        const Material* material;
        Bounds bounds;
        int slot, slots;
        bool highlighted;
    };
    struct Outline {
        const Highlighter* highlighter;
        std::vector<Renderer*> renderers;
        uint64_t print = 0;  ///< of the highlighter and the shapes
    };
    struct SubmittedMeshes {};
    struct DebugLines {};
    struct Item {
        DrawOrder order;
        std::variant<RendererPart, Outline, Drawable*, SubmittedMeshes, DebugLines> what;
        uint64_t print = 0;  ///< of a renderer's part
    };

    std::vector<Renderer*> addOutlines(const View& view);
    /// Starts tracing the outlines' contours on a worker, while the items before them are drawn.
    void traceOutlines(const View& view);
    void addRenderer(Renderer& renderer, const View& view, bool highlighted);
    void addExtras(const View& view);

    void draw(Painter& painter, const View& view, const RendererPart& part);
    void draw(Painter& painter, const View& view, const Outline& outline);
    void draw(Painter& painter, const View& view, Drawable* drawable);
    void draw(Painter& painter, const View& view, SubmittedMeshes);
    void draw(Painter& painter, const View& view, DebugLines);
    void drawFloor(Painter& painter, const RendererPart& part);

    std::vector<Item> items_;
    Lighting lighting_;
    Casters casters_;
    std::optional<Bounds> floor_;
    Fingerprint print_, whole_;
    bool lit_ = false, mirrors_ = false, needsDepth_ = false, hidesView_ = false;
    int issuedVertices_ = 0;  ///< by renderers since the driver was last handed what was issued
};

}  // namespace mavu
