/*
 * Manages the material slots of everything drawable and lists enabled renderers in a shared
 * roster. Shared materials are handed out as they are; asking for an own material swaps a private
 * copy into the slot on first request. `copies_` and `adopted_` record which materials already
 * count as own.
 */
#include "engine/render/Renderer.h"

#include "engine/render/pipeline/Rosters.h"

namespace mavu {

void Renderer::describe(Class<Renderer>& c) {
    c.field("materials", &Renderer::sharedMaterials, &Renderer::setSharedMaterials);
    c.property("material", &Renderer::sharedMaterial, &Renderer::setSharedMaterial);
    c.property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::setSharedMaterial);
    c.property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::setSharedMaterials);
    c.field("castShadows", &Renderer::castShadows);
    c.field("receiveShadows", &Renderer::receiveShadows);
    c.field("sortingOrder", &Renderer::sortingOrder);
}

Ref<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::setSharedMaterial(Ref<Material> material) {
    if (materials_.empty()) materials_.resize(1);
    materials_[0] = material;
}

// Remembering it in `adopted_` keeps ownMaterial from copying it. It does not enter `copies_`, so
// `release` leaves it alone.
void Renderer::setMaterial(Ref<Material> material) { setSharedMaterial(adopted_ = material); }

std::vector<Ref<Material>> Renderer::materials() {
    for (size_t slot = 0; slot < materials_.size(); ++slot) ownMaterial(slot);
    return materials_;
}

Ref<Material> Renderer::ownMaterial(size_t slot) {
    if (slot >= materials_.size() || !materials_[slot]) return nullptr;
    // A reference, so that the assignment below also puts the copy into the slot.
    Ref<Material>& material = materials_[slot];
    if (material == adopted_ || std::ranges::count(copies_, material)) return material;
    return material = copies_.emplace_back(material->copy());
}

Ref<Material> Renderer::fallbackMaterial() {
    static Global<Ref<Material>> plain;
    if (!*plain) *plain = Material::create("transparent");
    return *plain;
}

void Renderer::onEnable() { rosters->renderers.join(this); }

void Renderer::onDisable() { rosters->renderers.leave(this); }

void Renderer::release() {
    Component::release();
    // Includes copies whose slot has since been given another material.
    for (const auto& copy : copies_) mavu::destroy(copy);
}

}  // namespace mavu
