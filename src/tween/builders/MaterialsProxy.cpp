/*
 * Reads and writes a shader property over the renderers at and below a node. Setters go through
 * each material while getters take the first renderer's, so a tween that starts from the value it
 * reads brings all materials to the same one. _Proxy wraps this for a component and publishes
 * colours, channels and floats as named properties in describe(), using the enum value's name as
 * the shader property name.
 */
#include "tween/builders/MaterialsProxy.h"

#include "engine/render/Renderer.h"

namespace mavu {
namespace {

template <class Action>
void forEachMaterial(const Ref<SceneNode>& self, Action action) {
    if (FAILED_IF(self == null)) return;
    // A renderer whose material() is null is skipped without a report.
    for (auto& renderer : self->getAllInChildren<Renderer>())
        if (Ref<Material> material = renderer->material()) action(*material);
}

Ref<Material> firstMaterial(const Ref<SceneNode>& self) {
    // A null node gives a null renderer, so the one check below reports both cases.
    Ref<Renderer> renderer = self ? self->getInChildren<Renderer>() : nullptr;
    return FAILED_IF(renderer == null, self) ? nullptr : renderer->material();
}

}  // namespace

void MaterialsProxy::setMaterialsColor(Node self, std::string_view property, Color color) {
    forEachMaterial(self, [&](Material& material) { material.setColor(property, color); });
}

void MaterialsProxy::setMaterialsFloat(Node self, std::string_view property, float value) {
    forEachMaterial(self, [&](Material& material) { material.setFloat(property, value); });
}

Color MaterialsProxy::getMaterialColor(Node self, std::string_view property) {
    Ref<Material> material = firstMaterial(self);
    return material ? material->getColor(property) : Color::clear;
}

float MaterialsProxy::getMaterialFloat(Node self, std::string_view property) {
    Ref<Material> material = firstMaterial(self);
    return material ? material->getFloat(property) : 0;
}

std::shared_ptr<MaterialsProxy::_Proxy> MaterialsProxy::materialsProxy(Node self) {
    Ref<Component> component = self.as<Component>();
    // _Proxy holds a component, so a node that is not one itself is represented by its transform.
    return std::make_shared<_Proxy>(component ? component : self->transform());
}

Color MaterialsProxy::_Proxy::rgba() const { return getMaterialColor(_self, enumName(colorProperty)); }
void MaterialsProxy::_Proxy::setRgba(Color color) { setMaterialsColor(_self, enumName(colorProperty), color); }
float MaterialsProxy::_Proxy::value(Property property) const { return getMaterialFloat(_self, enumName(property)); }

void MaterialsProxy::_Proxy::setValue(Property property, float value) {
    setMaterialsFloat(_self, enumName(property), value);
}

void MaterialsProxy::_Proxy::setChannel(int channel, float value) {
    const PropertyId id = enumName(colorProperty);
    // Reads and writes each material by itself; going through rgba() would give all of them the
    // other channels of the first.
    forEachMaterial(_self, [&](Material& material) {
        Color color = material.getColor(id);
        color[channel] = value;
        material.setColor(id, color);
    });
}

void MaterialsProxy::_Proxy::describe(Class<_Proxy>& c) {
    c.property("rgba", &_Proxy::rgba, &_Proxy::setRgba);
    for (int i = 0; i < 4; ++i) {
        // i is captured by value, so that each accessor keeps its own channel after the loop: "g"
        // reads and writes index 1.
        auto get = [i](_Proxy& proxy) -> float { return proxy.rgba()[i]; };
        c.property(std::string(1, "rgba"[i]), get, [i](_Proxy& proxy, float v) { proxy.setChannel(i, v); });
    }

    auto publish = [&c](Property property, const std::string& alias) {
        auto get = [property](_Proxy& proxy) { return proxy.value(property); };
        auto set = [property](_Proxy& proxy, float v) { proxy.setValue(property, v); };
        // Registers the alias and the shader name with the same accessors, so "Height" and
        // "_Parallax" are one value.
        for (auto& name : {alias, enumName(property)}) c.property(name, get, set);
    };
    publish(Property::_Shininess, "Shininess");
    publish(Property::_InvFade, "SoftParticlesFactor");
    publish(Property::_Parallax, "Height");
    publish(Property::_EmissionLM, "Emission");
    publish(Property::_Cutoff, "AlphaCutoff");
}

}  // namespace mavu
