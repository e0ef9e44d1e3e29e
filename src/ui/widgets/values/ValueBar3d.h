#pragma once

#include "engine/core/Component.h"
#include "ui/widgets/values/IValue.h"

namespace mavu {

class Mesh;

/// Shows a value by its object's x scale.
class ValueBar3d : public Component, public IValue {
public:
    float originalSize = 1;  ///< The scale at 1; 0 takes the one that the object has.

    float value() const override { return _value; }
    void setValue(float value) override;

    static void describe(Class<ValueBar3d>& c);

protected:
    void onCreate() override;

private:
    float _value = 1;
};

/// Shows a value as a slanted strip in the mesh filter beside it. Its texture is cut off, not squeezed.
class ValueUVBar3d : public Component, public IValue {
public:
    float width = 2, height = 1;
    float cant = 0;  ///< How far the lower edge is shifted.

    float value() const override { return _value; }
    void setValue(float value) override;

    /// At full length.
    Ref<Mesh> createMesh() const;
    std::vector<Vector3> getVertices(float p) const;
    static std::vector<Vector2> getUVs(float p) { return {{0, 1}, {p, 1}, {0, 0}, {p, 0}}; }
    void refresh(float p);

    static void describe(Class<ValueUVBar3d>& c);

protected:
    void onCreate() override;
    void onDestroy() override { mavu::destroy(mesh); }

private:
    float _value = 1;
    Ref<Mesh> mesh;
};

}  // namespace mavu
