#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace mavu {

/// A shader property of the own materials of all active renderers at and below an object.
struct MaterialsProxy {
    using Node = const Ref<SceneNode>&;
    class _Proxy;

    static void setMaterialsColor(Node self, std::string_view property, Color color);
    static void setMaterialsFloat(Node self, std::string_view property, float value);
    /// Both read the first renderer's; without one they log and give zero.
    static Color getMaterialColor(Node self, std::string_view property);
    static float getMaterialFloat(Node self, std::string_view property);

    static std::shared_ptr<_Proxy> materialsProxy(Node self);
};

/// Publishes those materials as properties, so that it can be a tween's target: "r", "g", "b", "a" and "rgba" of the
/// selected colour, and the common floats under both their names.
class MaterialsProxy::_Proxy : public std::enable_shared_from_this<_Proxy> {
public:
    // clang-format off
    enum class Property {
        None, _Color, _TintColor, _Tint, _SpecColor, _EmisColor, _Emission, _ReflectColor,
        _Shininess, _InvFade, _Parallax, _EmissionLM, _Cutoff
    };

    explicit _Proxy(Ref<Component> self) : _self(std::move(self)) {}

#define COLOR(selector, name) auto selector() { colorProperty = Property::name; return shared_from_this(); }
    COLOR(_Color, _Color)               COLOR(MainColor, _Color)
    COLOR(_TintColor, _TintColor)       COLOR(TintColor, _TintColor)
    COLOR(_SpecColor, _SpecColor)       COLOR(SpecularColor, _SpecColor)
    COLOR(_EmisColor, _EmisColor)       COLOR(EmissiveColor, _EmisColor)
    COLOR(_ReflectColor, _ReflectColor) COLOR(ReflectionColor, _ReflectColor)
    COLOR(_Tint, _Tint)                 COLOR(_Emission, _Emission)
#undef COLOR

    Color rgba() const;
    // clang-format on
    void setRgba(Color color);
    /// Each material keeps its other channels.
    void setChannel(int channel, float value);
    float value(Property property) const;
    void setValue(Property property, float value);

    static void describe(Class<_Proxy>& c);

protected:
    Property colorProperty = Property::None;

private:
    Ref<Component> _self;
};

}  // namespace mavu
