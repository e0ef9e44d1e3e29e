#pragma once

#include "tween/TweenBehaviour.h"
#include "tween/builders/ComponentTweenProxies.h"

namespace mavu {

/// Takes a property of the object's audio source to a value.
class TweenAudio : public TweenBehaviour {
public:
    AudioSourceTweenProxy::Property property = AudioSourceTweenProxy::Property::volume;
    float to = 0;

    static void describe(Class<TweenAudio>& c);

protected:
    void addProperties(const Tween& t) override;
};

/// Takes a number of the object's light to a value, its colour to a grey, or both.
class TweenLight : public TweenBehaviour {
public:
    enum class FloatPropertyName { None = -1, areaSize = 0, intensity = 2, range = 3, spotAngle = 4 };
    enum class ColorPropertyName { None = -1, color = 1 };

    FloatPropertyName floatProperty = FloatPropertyName::None;
    float toFloat = 0;
    ColorPropertyName colorProperty = ColorPropertyName::None;
    float toColor = 0;

    static void describe(Class<TweenLight>& c);

protected:
    void addProperties(const Tween& t) override;
};

/// Fades a colour of the renderer's own material.
class TweenMaterial : public TweenBehaviour {
public:
    enum class PropertyName { _Color, _TintColor, _Tint };

    PropertyName property = PropertyName::_Color;
    Color from = Color::white, to = Color::clear;

    static void describe(Class<TweenMaterial>& c);

protected:
    void addProperties(const Tween& t) override;
};

/// Moves, turns or scales the object by an offset.
class TweenTransform : public TweenBehaviour {
public:
    enum class PropertyName { localPosition = 0, localScale = 6, localEulerAngles = 2, position = 1, eulerAngles = 3 };

    PropertyName property = PropertyName::localPosition;
    Vector3 offset;

    Routine play() override;

    static void describe(Class<TweenTransform>& c);

protected:
    void addProperties(const Tween& t) override;
};

}  // namespace mavu
