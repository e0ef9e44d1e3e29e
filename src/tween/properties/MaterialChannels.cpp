/*
 * Publishes material values under fixed names, so that tweens can read and write them like any
 * other property. Each `describe` supplies a getter and a setter for one material, and `publish`
 * extends them to the slot's whole list.
 */
#include "engine/render/Material.h"
#include "tween/properties/Channels.h"

namespace mavu::tweening {
namespace {

/// `get(material, id)` reads the first material and `set(material, id, value)` writes each.
template <class V, class Slot, class Get, class Set>
void publish(Class<Slot>& c, std::string_view name, Get get, Set set) {
    // Only the front of the list counts: if it is null, or the list is empty, the default value is
    // read even when later materials exist.
    auto read = [get](Slot& slot) {
        Ref<Material> first = slot.firstMaterial();
        return first ? std::invoke(get, *first, slot._matPropertyId) : V{};
    };
    auto write = [set](Slot& slot, V value) {
        for (auto& material : *slot._materials)
            if (material) std::invoke(set, *material, slot._matPropertyId, value);
    };
    c.property(name, read, write);
}

}  // namespace

void MaterialSlot::logMissingMaterials() const {
    for (auto& m : *_materials) FAILED_IF(m == null);
}

void MaterialColor::describe(Class<MaterialColor>& c) {
    publish<Color>(c, "color", &Material::getColor, [](Material& m, int id, Color color) { m.setColor(id, color); });
}

void MaterialColorChannels::describe(Class<MaterialColorChannels>& c) {
    for (int i = 0; i < 4; ++i) {
        auto get = [i](Material& m, int id) -> float { return m.getColor(id)[i]; };
        auto set = [i](Material& m, int id, float value) {
            // Each material's own colour is read back first, so its other channels survive:
            // setting "g" to 0.5 turns (1, 0, 0, 1) into (1, 0.5, 0, 1).
            Color color = m.getColor(id);
            color[i] = value;
            m.setColor(id, color);
        };
        publish<float>(c, std::string(1, "rgba"[i]), get, set);
    }
}

// The name "Value" can recur in the slots below, because each is described in a `Class` of its
// own.
void MaterialFloat::describe(Class<MaterialFloat>& c) {
    publish<float>(c, "Value", &Material::getFloat, &Material::setFloat);
}

void MaterialVector4::describe(Class<MaterialVector4>& c) {
    publish<Vector4>(c, "Value", &Material::getVector, &Material::setVector);
}

void MaterialTextureOffset::describe(Class<MaterialTextureOffset>& c) {
    publish<Vector2>(c, "Value", &Material::getTextureOffset, &Material::setTextureOffset);
}

void MaterialTextureScale::describe(Class<MaterialTextureScale>& c) {
    publish<Vector2>(c, "Value", &Material::getTextureScale, &Material::setTextureScale);
}

}  // namespace mavu::tweening
