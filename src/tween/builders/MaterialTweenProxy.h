/*
 * Declares the builders that tween shader properties of one material or of a list.
 * MaterialSelection keeps the selectors and the selection that both share, and takes the derived
 * class as Builder so that a chain keeps its full type. A selector stores a shader property id, a
 * texture property name or a colour channel, and the add() for the kind of value reads it. The
 * selector therefore comes before the move, and a channel needs a colour property selected as
 * well.
 */
#pragma once

#include "engine/render/Material.h"
#include "tween/builders/Terminals.h"

namespace mavu {
namespace tweening {

/// The selectors that the builders for one and for many materials share.
template <class Builder>
class MaterialSelection {
public:
    // addFloat() passes a channel on by its name, so r, g, b and a have to keep theirs.
    enum class Property { None, r, g, b, a, mainTextureOffset, mainTextureScale };

    // clang-format off
#define ID(field, name) static int field() { return Shader::propertyToID(name); }
    // COLOR and FLOAT below form these function names by adding Id, so _Tint() selects _TintId(),
    // the id of "_Tint". The shader's name can differ from the function's, as "_useOutLine" does
    // for _OutLineId().
    ID(_ColorId, "_Color") ID(_TintColorId, "_TintColor") ID(_TintId, "_Tint") ID(_SpecColorId, "_SpecColor")
    ID(_EmisColorId, "_EmisColor") ID(_EmissionId, "_Emission") ID(_ReflectColorId, "_ReflectColor")
    ID(_EmissionColorId, "_EmissionColor") ID(_ShininessId, "_Shininess") ID(_InvFadeId, "_InvFade")
    ID(_ParallaxId, "_Parallax") ID(_EmissionLMId, "_EmissionLM") ID(_CutoffId, "_Cutoff")
    ID(_OutLineId, "_useOutLine") ID(_HighFlashId, "_highFlash") ID(_MetallicId, "_Metallic")
    ID(_GlossinessId, "_Glossiness") ID(_BumpScaleId, "_BumpScale") ID(_OcclusionStrengthId, "_OcclusionStrength")
    ID(_DetailNormalMapScaleId, "_DetailNormalMapScale")
#undef ID

#define COLOR(name) Builder name() { return select(colorPropertyId, name##Id()); }
#define FLOAT(name) Builder name() { return select(floatPropertyId, name##Id()); }
#define ALIAS(alias, name) Builder alias() { return name(); }
#define CHANNEL(name) Builder name() { return select(rgbaProperty, Property::name); }
    COLOR(_Color)        ALIAS(MainColor, _Color)
    COLOR(_TintColor)    ALIAS(TintColor, _TintColor)
    COLOR(_SpecColor)    ALIAS(SpecularColor, _SpecColor)
    COLOR(_EmisColor)    ALIAS(EmissiveColor, _EmisColor)
    COLOR(_ReflectColor) ALIAS(ReflectionColor, _ReflectColor)
    COLOR(_Tint) COLOR(_Emission)
    CHANNEL(r) CHANNEL(g) CHANNEL(b) CHANNEL(a)
    FLOAT(_Shininess)    ALIAS(Shininess, _Shininess)
    FLOAT(_InvFade)      ALIAS(SoftParticlesFactor, _InvFade)
    FLOAT(_Parallax)     ALIAS(Height, _Parallax)
    FLOAT(_EmissionLM)   ALIAS(Emission, _EmissionLM)
    FLOAT(_Cutoff)       ALIAS(AlphaCutoff, _Cutoff)
    FLOAT(_Metallic) FLOAT(_Glossiness) FLOAT(_BumpScale) FLOAT(_OcclusionStrength) FLOAT(_DetailNormalMapScale)
#undef COLOR
#undef FLOAT
#undef ALIAS
#undef CHANNEL

protected:
    // T is deduced from both arguments, so the value needs the exact type of the field: int for an
    // id, std::string for a texture property. The result is a copy that holds the new selection.
    template <class T>
    Builder select(T& field, T value) {
        field = std::move(value);
        return static_cast<Builder&>(*this);
    }
    // clang-format on
    /// A channel of the colour when one is selected, else the float.
    template <class ChannelClass, class FloatClass, class Materials>
    Tween addFloat(const Tween& tween, const Move<float>& move, const Materials& materials, bool present);

    // 0 stands for nothing selected; add() puts it back once it has taken an id.
    int colorPropertyId = 0, floatPropertyId = 0;
    Property rgbaProperty = Property::None;
};

}  // namespace tweening

/// Tweens a shader property of one material. Without a material its terminals add nothing.
class MaterialTweenProxy : public tweening::MaterialSelection<MaterialTweenProxy>,
                           public tweening::Terminals<MaterialTweenProxy, Color, float, Vector2, Vector4> {
public:
    MaterialTweenProxy(Tween t, Ref<Material> material) : tween(std::move(t)), material(std::move(material)) {}

    auto setColorPropertyId(int id) { return select(colorPropertyId, id); }
    auto colorProperty(std::string_view property) { return setColorPropertyId(Shader::propertyToID(property)); }
    auto _EmissionColor() { return setColorPropertyId(_EmissionColorId()); }
    auto EmissionColor() { return _EmissionColor(); }
    auto floatProperty(std::string_view property) { return select(floatPropertyId, Shader::propertyToID(property)); }
    // Textures are selected by name rather than by id, as the texture property classes are given
    // the string.
    auto TextureOffsetProperty(std::string property) { return select(textureOffsetPropertyStr, property); }
    auto MatPropertyTextureScale(std::string property) { return select(textureScaleStrProperty, property); }
    auto MatPropertyVector4(std::string_view property) {
        return select(vector4PropertyId, Shader::propertyToID(property));
    }

    Tween add(const tweening::Move<Color>& move);
    Tween add(const tweening::Move<float>& move);
    /// An offset wins over a scale.
    Tween add(const tweening::Move<Vector2>& move);
    Tween add(const tweening::Move<Vector4>& move);

private:
    Tween tween;
    Ref<Material> material;
    // "None" marks an offset as not selected; add() compares with it and puts it back.
    std::string textureOffsetPropertyStr = "None", textureScaleStrProperty = "None";
    int vector4PropertyId = 0;
};

/// Tweens a shader property of many materials together, from the value of the first.
class MaterialsTweenProxy : public tweening::MaterialSelection<MaterialsTweenProxy>,
                            public tweening::Terminals<MaterialsTweenProxy, Color, float> {
public:
    // Shares the caller's list and does not copy it, so hasMaterials() sees later changes to it.
    MaterialsTweenProxy(Tween t, std::shared_ptr<Tween::MaterialList> materials)
        : tween(std::move(t)), materials(std::move(materials)) {}
    /// Those of the renderers at and below `parent`, or the target, whose object or shader has one of the names.
    MaterialsTweenProxy(Tween t, Ref<Transform> parent, bool isShader, bool sharedMaterial, const Tween::Names& names);

    // The name hides the type Color inside this class, which is why add() spells it mavu::Color.
    auto Color(std::string_view property) { return select(colorPropertyId, Shader::propertyToID(property)); }
    auto FloatProperty(std::string_view property) { return select(floatPropertyId, Shader::propertyToID(property)); }
    auto _OutLine() { return select(floatPropertyId, _OutLineId()); }
    auto _HighFlash() { return select(floatPropertyId, _HighFlashId()); }

    Tween add(const tweening::Move<mavu::Color>& move);
    Tween add(const tweening::Move<float>& move);

private:
    // Covers a null list, which the first constructor accepts, as well as an empty one.
    bool hasMaterials() const { return materials && !materials->empty(); }

    Tween tween;
    // Copies of the builder share this list, so selectors, which return copies, do not duplicate
    // it.
    std::shared_ptr<Tween::MaterialList> materials;
};

}  // namespace mavu
