#pragma once

#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace mavu {

class Graphic;
class RectTransform;
class Transform;

/// The triangles of one canvas as one view sees them, in as few draws as their order allows. Needs no GL.
class UiBatch {
public:
    struct Vertex {
        Vector4 clip;
        Vector2 uv, atlasUv;
        Color32 color;
    };

    enum class Stencil {
        Test,   ///< Draws colour inside all masks.
        Enter,  ///< Narrows them by this shape.
        Leave,  ///< Undoes that.
    };

    /// The inside of a large box gets a draw of its own, which fills two to four times as fast.
    enum class Fill {
        Mixed,
        Flat,    ///< Needs no atlas.
        Opaque,  ///< Needs no blending either.
    };

    /// All that makes a draw of its own necessary.
    struct State {
        Ref<Texture> texture;
        Rect scissor;  ///< Whole pixels of the viewport.
        Stencil stencil = Stencil::Test;
        int maskDepth = 0;  ///< The masks that the pixels must already be inside of.
        Fill fill = Fill::Mixed;

        bool operator==(const State&) const = default;
    };

    struct Draw {
        State state;
        bool usesAtlas = false;
        size_t firstIndex = 0, indexCount = 0;
    };

    /// `canvasScale` is the pixels to a unit of a canvas that fills the view, else 0.
    void collect(RectTransform& root, const View& view, float canvasScale);
    void fingerprint(Fingerprint& print) const;

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<uint32_t>& indices() const { return _indices; }
    const std::vector<Draw>& draws() const { return _draws; }
    /// Whether a rectangle in opaque colour covers the whole view, unmasked.
    bool coversView() const;

private:
    /// What a node inherits.
    struct Scope {
        float alpha = 1;
        Rect scissor;
        int maskDepth = 0;
    };
    class Placement;

    void visit(Transform& node, Scope scope);
    void visitChildren(Transform& node, const Scope& scope);
    void add(Graphic& graphic, const Scope& scope, Stencil stencil);
    void addTriangle(const std::array<uint32_t, 3>& corners, const Placement& placement, State& state);

    Matrix4 _worldToClip;
    Vector2 _viewSize;
    float _canvasScale = 0;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Draw> _draws;
    size_t _sizeWhenCoarsened = 0;  ///< Vertices in the picture that did not fit the atlas at full detail.
};

}  // namespace mavu
