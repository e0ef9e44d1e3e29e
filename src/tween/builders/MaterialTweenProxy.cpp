/*
 * Finds the materials that a tween will change and adds shader property tweens for them. The Tween
 * accessors take a material from the target or a given object, or collect a list from the
 * renderers below a transform, and put it in a builder. The add() methods take the selected
 * property, reset its id or name, and pass it with the material or list to addMove(). With no
 * material, or an empty list, they return the tween as it came.
 */
#include "tween/builders/MaterialTweenProxy.h"

#include "engine/render/Renderer.h"
#include "tween/builders/AddMove.h"
#include "tween/properties/MaterialProperties.h"

namespace mavu {
using namespace tweening;

namespace {

Ref<Material> materialOf(const Ref<Renderer>& renderer, bool shared) {
    // The shared material is tested in both modes, so material() is not called on a renderer that
    // has none.
    if (!renderer || !renderer->sharedMaterial()) return nullptr;
    return shared ? renderer->sharedMaterial() : renderer->material();
}

Ref<Material> targetMaterial(const TweenObject& target, bool shared) {
    Ref<Renderer> renderer = target.component<Renderer>();
    if (failedIf(!renderer, "Tween.target is not have renderer, target=", target.typeName())) return nullptr;
    Ref<Material> material = materialOf(renderer, shared);
    // Only reports: the null goes on to the builder, whose add() methods then add nothing.
    failedIf(!material, "Tween.target is not have material, target=", target.typeName());
    return material;
}

/// How often the renderer is asked for.
size_t mentions(const Renderer& renderer, bool byShader, const Tween::Names& names) {
    // No names means no filter, so the renderer counts once. Otherwise equal names are counted:
    // {"a", "a"} lists the material of a renderer "a" twice.
    if (names.empty()) return 1;
    if (!byShader) return std::ranges::count(names, renderer.name());
    Ref<Material> material = renderer.sharedMaterial();
    return material && material->shader() ? std::ranges::count(names, material->shader()->name()) : 0;
}

}  // namespace

template <class Builder>
template <class ChannelClass, class FloatClass, class Materials>
Tween MaterialSelection<Builder>::addFloat(const Tween& tween, const Move<float>& move, const Materials& materials,
                                           bool present) {
    // Both ids are reset whichever is used, even without a material, so neither carries over to
    // the next add().
    const int colorId = std::exchange(colorPropertyId, 0), floatId = std::exchange(floatPropertyId, 0);
    if (!present) return tween;
    if (rgbaProperty == Property::None) return addMove<FloatClass>(tween, move, materials, floatId);
    return addMove<ChannelClass>(tween, move, materials, colorId, enumName(rgbaProperty));
}

Tween MaterialTweenProxy::add(const Move<Color>& move) {
    const int id = std::exchange(colorPropertyId, 0);
    return material ? addMove<TweenMaterialColorProperty>(tween, move, material, id) : tween;
}

Tween MaterialTweenProxy::add(const Move<float>& move) {
    return addFloat<TweenMaterialColorFloatProperty, TweenMaterialFloatProperty>(tween, move, material, bool(material));
}

Tween MaterialTweenProxy::add(const Move<Vector2>& move) {
    // Both are taken at once, so a scale set along with an offset is dropped and not left for the
    // next Vector2 move.
    const std::string offset = std::exchange(textureOffsetPropertyStr, "None");
    const std::string scale = std::exchange(textureScaleStrProperty, "None");
    if (!material) return tween;
    if (offset != "None") return addMove<TweenMaterialTextureOffsetProperty>(tween, move, material, offset);
    return addMove<TweenMaterialTextureScaleProperty>(tween, move, material, scale);
}

Tween MaterialTweenProxy::add(const Move<Vector4>& move) {
    const int id = std::exchange(vector4PropertyId, 0);
    return material ? addMove<TweenMaterialVector4Property>(tween, move, material, id) : tween;
}

MaterialsTweenProxy::MaterialsTweenProxy(Tween t, Ref<Transform> parent, bool isShader, bool sharedMaterial,
                                         const Tween::Names& names)
    : MaterialsTweenProxy(t, std::make_shared<Tween::MaterialList>()) {
    if (!parent) parent = t->target.component<Transform>();
    // The delegated constructor has already made an empty list, so returning here leaves a builder
    // that adds nothing.
    if (failedIf(!parent, "Tween.target is not Transform, target=", t->target.typeName())) return;
    for (auto& renderer : parent->getAllInChildren<Renderer>())
        if (size_t count = mentions(*renderer, isShader, names))
            materials->insert(materials->end(), count, materialOf(renderer, sharedMaterial));
}

Tween MaterialsTweenProxy::add(const Move<mavu::Color>& move) {
    const int id = std::exchange(colorPropertyId, 0);
    return hasMaterials() ? addMove<TweenMaterialsColorProperty>(tween, move, materials, id) : tween;
}

Tween MaterialsTweenProxy::add(const Move<float>& move) {
    return addFloat<TweenMaterialsColorFloatProperty, TweenMaterialsFloatProperty>(tween, move, materials,
                                                                                   hasMaterials());
}

MaterialTweenProxy Tween::material() const { return {*this, targetMaterial(self().target, false)}; }
MaterialTweenProxy Tween::sharedMaterial() const { return {*this, targetMaterial(self().target, true)}; }

MaterialTweenProxy Tween::Material(const TweenObject& source) const {
    // The source may be a material itself; otherwise its renderer is asked for one. Neither way
    // reports a missing material, unlike material().
    Ref<mavu::Material> given = source.as<mavu::Material>();
    return {*this, given ? given : materialOf(source.component<Renderer>(), false)};
}

MaterialTweenProxy Tween::SharedMaterial(const TweenObject& component) const {
    return {*this, materialOf(component.component<Renderer>(), true)};
}

// The null transform stands for the target's own, and the empty names switch the filter off.
MaterialsTweenProxy Tween::materials() const { return Materials(nullptr, {}); }
MaterialsTweenProxy Tween::sharedMaterials() const { return SharedMaterials(nullptr, {}); }
MaterialsTweenProxy Tween::Materials(std::shared_ptr<MaterialList> materials) const { return {*this, materials}; }

// clang-format off
#define COLLECT(accessor, isShader, shared) \
    MaterialsTweenProxy Tween::accessor(Ref<mavu::Transform> t, const Names& names) const { return {*this, t, isShader, shared, names}; } \
    MaterialsTweenProxy Tween::accessor(const Names& names) const { return accessor(nullptr, names); }
COLLECT(Materials,               false, false)
COLLECT(SharedMaterials,         false, true)
COLLECT(MaterialsByShader,       true,  false)
COLLECT(SharedMaterialsByShader, true,  true)
#undef COLLECT
// clang-format on

}  // namespace mavu
