#pragma once

#include <memory>

#include "engine/core/Component.h"

// Values that are no properties of their owners, published as properties so that they can be tweened by name.

namespace mavu {

class Material;
class RectTransform;

namespace tweening {

/// Publishes each component of a vector as `name` + "x", "y" or "z".
template <class Self, class Owner, class Part, class Get, class V>
void describeChannels(Class<Self>& c, Ref<Owner> Self::*owner, const char* name, Get get, void (Part::*set)(V)) {
    for (int i = 0; i < int(sizeof(V) / sizeof(float)); ++i) {
        auto read = [=](Self& self) { return self.*owner ? (*(self.*owner).*get)()[i] : 0.f; };
        auto write = [=](Self& self, float value) {
            Owner* part = (self.*owner).get();
            if (!part) return;
            V vector = (part->*get)();
            vector[i] = value;
            (part->*set)(vector);
        };
        c.property(std::string(name) + "xyz"[i], read, write);
    }
}

/// "positionx" to "localScalez".
struct TransformChannels {
    Ref<Transform> _transform;
    static void describe(Class<TransformChannels>& c);
};

/// "anchoredPositionx" to "localPositionz".
struct RectTransformChannels {
    Ref<RectTransform> _rectTransform;
    static void describe(Class<RectTransformChannels>& c);
};

/// One shader property of a list of materials: the first is read and all are written. Missing ones are passed over.
struct MaterialSlot {
    using List = std::vector<Ref<Material>>;

    MaterialSlot(std::shared_ptr<List> materials, int id) : _materials(std::move(materials)), _matPropertyId(id) {}
    MaterialSlot(Ref<Material> material, int id) : MaterialSlot(std::make_shared<List>(1, material), id) {}

    Ref<Material> firstMaterial() const { return _materials->empty() ? nullptr : _materials->front(); }
    void logMissingMaterials() const;

    std::shared_ptr<List> _materials;
    int _matPropertyId;
};

// clang-format off
#define SLOT(Name) struct Name : MaterialSlot { using MaterialSlot::MaterialSlot; static void describe(Class<Name>& c); };
SLOT(MaterialColor)         // "color"
SLOT(MaterialColorChannels) // "r", "g", "b", "a"
SLOT(MaterialFloat)         // "Value", as are the rest
SLOT(MaterialVector4)
SLOT(MaterialTextureOffset)
SLOT(MaterialTextureScale)
#undef SLOT
// clang-format on

}  // namespace tweening
}  // namespace mavu
