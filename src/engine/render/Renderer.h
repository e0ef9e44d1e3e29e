#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

namespace mavu {

/// A mesh as it stands in the world.
struct Shape {
    const Mesh* mesh = nullptr;
    Matrix4 toWorld;
    Color tint{1, 1, 1, 1};
    Ref<Texture> texture;    ///< shown in place of the material's main texture
    bool insideOut = false;  ///< the vertices are mirrored already
};

/// Base of the components that show their object to cameras.
class Renderer : public Component {
public:
    static void describe(Class<Renderer>& c);

    Ref<Material> sharedMaterial() const;
    void setSharedMaterial(Ref<Material> material);
    const std::vector<Ref<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<Ref<Material>> materials) { materials_ = std::move(materials); }

    /// The renderer's own copy of its first material, made on first request and destroyed with the renderer.
    Ref<Material> material() { return ownMaterial(0); }
    /// Takes `material` as its own, so that `material()` gives this very one. The caller still destroys it.
    void setMaterial(Ref<Material> material);
    std::vector<Ref<Material>> materials();

    /// In world space.
    virtual Bounds bounds() = 0;
    /// What to draw. The mesh is valid until the next call.
    virtual Shape shape(const View& view) = 0;
    /// Adds all that the shape depends on, the view aside.
    virtual void fingerprint(Fingerprint& print) = 0;
    /// What it is drawn with while it has no material.
    static Ref<Material> fallbackMaterial();

    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0;  ///< within a queue, higher draws later

protected:
    void onEnable() override;
    void onDisable() override;
    void release() override;

private:
    Ref<Material> ownMaterial(size_t slot);

    std::vector<Ref<Material>> materials_;
    std::vector<Ref<Material>> copies_;
    Ref<Material> adopted_;
};

}  // namespace mavu
