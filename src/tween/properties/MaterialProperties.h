/*
 * Joins a typed tween with a material base, so that a shader property can be animated like a named
 * field of an object. The material base is built with the material, or a list of them, and the
 * property's id. The constructor body then calls aimAt(), which looks a name up on the target.
 * That target is the property object itself, except for a material's own main texture offset and
 * scale.
 */
#pragma once

#include "engine/render/Material.h"
#include "tween/properties/Channels.h"
#include "tween/properties/FixedProperties.h"

namespace mavu {

struct TweenMaterialColorProperty : TweenColorProperty, tweening::MaterialColor {
    TweenMaterialColorProperty(Ref<Material> mat, int matPropertyId) : MaterialColor(mat, matPropertyId) {
        // This has to wait for the constructor body: by then both bases are built, and "color" can
        // be looked up on the finished object.
        aimAt(TweenObject::borrowed(this), "color");
    }
};

struct TweenMaterialColorFloatProperty : TweenFloatProperty, tweening::MaterialColorChannels {
    TweenMaterialColorFloatProperty(Ref<Material> mat, int matPropertyId, std::string_view colorProperty)
        : MaterialColorChannels(mat, matPropertyId) {
        // The caller's name picks which float is animated, so one channel can move without a tween
        // of the whole colour.
        aimAt(TweenObject::borrowed(this), colorProperty);
    }
};

struct TweenMaterialFloatProperty : TweenFloatProperty, tweening::MaterialFloat {
    TweenMaterialFloatProperty(Ref<Material> mat, int floatPropertyId) : MaterialFloat(mat, floatPropertyId) {
        aimAt(TweenObject::borrowed(this), "Value");
    }
};

struct TweenMaterialVector4Property : TweenVector4Property, tweening::MaterialVector4 {
    TweenMaterialVector4Property(Ref<Material> mat, int vector4PropertyId) : MaterialVector4(mat, vector4PropertyId) {
        aimAt(TweenObject::borrowed(this), "Value");
    }
};

/// `property` names a texture, or is "mainTextureOffset".
struct TweenMaterialTextureOffsetProperty : TweenPosition2Property, tweening::MaterialTextureOffset {
    TweenMaterialTextureOffsetProperty(Ref<Material> mat, std::string_view property)
        : MaterialTextureOffset(mat, Shader::propertyToID(property)) {
        // The exact name "mainTextureOffset" is a property of the material, so the tween goes
        // straight to `mat`. Another name, say "_BumpMap", counts as a texture: the base has its
        // id, and the tween moves this object's "Value".
        if (property == "mainTextureOffset")
            aimAt(mat, property);
        else
            aimAt(TweenObject::borrowed(this), "Value");
    }
};

/// `property` names a texture, or is "mainTextureScale".
struct TweenMaterialTextureScaleProperty : TweenPosition2Property, tweening::MaterialTextureScale {
    TweenMaterialTextureScaleProperty(Ref<Material> mat, std::string_view property)
        : MaterialTextureScale(mat, Shader::propertyToID(property)) {
        // The choice is made as for the offset, but here "mainTextureOffset" would be taken for a
        // texture's name.
        if (property == "mainTextureScale")
            aimAt(mat, property);
        else
            aimAt(TweenObject::borrowed(this), "Value");
    }
};

struct TweenMaterialsColorProperty : TweenColorProperty, tweening::MaterialColor {
    TweenMaterialsColorProperty(std::shared_ptr<List> mats, int matPropertyId) : MaterialColor(mats, matPropertyId) {
        // Gaps in the list are reported before the tween is aimed, and the aiming goes ahead
        // either way.
        logMissingMaterials();
        aimAt(TweenObject::borrowed(this), "color");
    }
};

struct TweenMaterialsColorFloatProperty : TweenFloatProperty, tweening::MaterialColorChannels {
    TweenMaterialsColorFloatProperty(std::shared_ptr<List> mats, int matPropertyId, std::string_view colorProperty)
        : MaterialColorChannels(mats, matPropertyId) {
        logMissingMaterials();
        aimAt(TweenObject::borrowed(this), colorProperty);
    }
};

struct TweenMaterialsFloatProperty : TweenFloatProperty, tweening::MaterialFloat {
    TweenMaterialsFloatProperty(std::shared_ptr<List> mats, int floatPropertyId)
        : MaterialFloat(mats, floatPropertyId) {
        aimAt(TweenObject::borrowed(this), "Value");
    }
};

}  // namespace mavu
