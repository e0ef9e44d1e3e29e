/*
 * Declares builders that select a property of one component and then add a move for it.
 * ComponentBuilder holds the tween, the component and the selection; a derived builder supplies
 * its enum of properties and the kinds of value it accepts. A selector stores an enum value, and
 * add() looks the property up by that value's name and clears the selection, so a selector has to
 * come before each move. TextTweenProxy stands apart: it tweens a number and writes it as text.
 */
#pragma once

#include "tween/builders/ObjectTweenProxy.h"

// Builders for the properties of the engine's components. Without its component a builder adds nothing.

namespace mavu {

class RectTransform;

namespace tweening {

// clang-format off
enum class ImageProperty { None, color, fillAmount };
enum class SpriteProperty { None, color };
// None is -1 here and 0 in the image and sprite enums, so setProperty(0) selects volume for audio
// but nothing for a sprite. Names and order both matter: names are looked up, numbers come in
// through setProperty().
enum class AudioProperty { None = -1, volume, dopplerLevel, maxDistance, minDistance, panStereo, spatialBlend, pitch, spread };
enum class LightProperty { None = -1, areaSize, color, intensity, range, spotAngle };
enum class CameraProperty {
    None, aspect, backgroundColor, depth, far, farClipPlane, fieldOfView, near, nearClipPlane, orthographicSize, pixelRect, rect
};
// x, y and z share the enum with the whole properties because floatProperty, which holds a
// channel, has the same type as property.
enum class RectProperty {
    None = -1, anchoredPosition, anchoredPosition3D, anchorMax, anchorMin, offsetMax, offsetMin, pivot, sizeDelta, x, y, z
};
// clang-format on

/// The selected value's own name is that of the property to tween.
template <class Builder, class Choice, class... Kinds>
class ComponentBuilder : public Terminals<Builder, Kinds...> {
public:
    using Property = Choice;

    ComponentBuilder(Tween t, TweenObject component) : tween(std::move(t)), component(std::move(component)) {}

    // p has to be a number of the builder's own enum. The result is a copy of the builder, made
    // after the selection is stored.
    Builder setProperty(int p) {
        property = Property(p);
        return static_cast<Builder&>(*this);
    }
    template <class T>
    Tween add(const Move<T>& move) {
        // Taken before the component is tested, so the selection is cleared even when nothing is
        // added.
        const std::string name = takeSelection();
        return component ? tween.Obj(component, name).add(move) : tween;
    }

    Tween tween;

protected:
    // Gives the name of the selected value and resets the selection: after color it returns
    // "color", and a second call returns the name of None.
    std::string takeSelection() { return enumName(std::exchange(property, Property::None)); }

    TweenObject component;
    Property property = Property::None;
};

}  // namespace tweening

// clang-format off
class ImageTweenProxy : public tweening::ComponentBuilder<ImageTweenProxy, tweening::ImageProperty, Color, float> {
public:
    using ComponentBuilder::ComponentBuilder, ComponentBuilder::add;
    explicit ImageTweenProxy(Tween t);
    MAVU_PROPERTY(color) MAVU_PROPERTY(fillAmount)

    /// A float for the colour is its alpha.
    Tween add(const tweening::Move<float>& move);
};

class SpriteRendererTweenProxy : public tweening::ComponentBuilder<SpriteRendererTweenProxy, tweening::SpriteProperty, Color> {
public:
    using ComponentBuilder::ComponentBuilder;
    explicit SpriteRendererTweenProxy(Tween t);
    MAVU_PROPERTY(color)
};

class AudioSourceTweenProxy : public tweening::ComponentBuilder<AudioSourceTweenProxy, tweening::AudioProperty, float> {
public:
    using ComponentBuilder::ComponentBuilder;
    explicit AudioSourceTweenProxy(Tween t);
    MAVU_PROPERTY(volume) MAVU_PROPERTY(dopplerLevel) MAVU_PROPERTY(maxDistance) MAVU_PROPERTY(minDistance)
    MAVU_PROPERTY(panStereo) MAVU_PROPERTY(spatialBlend) MAVU_PROPERTY(pitch) MAVU_PROPERTY(spread)
};

class LightTweenProxy : public tweening::ComponentBuilder<LightTweenProxy, tweening::LightProperty, float, Color, Vector2> {
public:
    using ComponentBuilder::ComponentBuilder;
    explicit LightTweenProxy(Tween t);
    MAVU_PROPERTY(areaSize) MAVU_PROPERTY(color) MAVU_PROPERTY(intensity) MAVU_PROPERTY(range) MAVU_PROPERTY(spotAngle)
    MAVU_PATH_TERMINALS(Vector2, Direction, vTo, vFrom, vFromTo, vBy)
};

class CameraTweenProxy : public tweening::ComponentBuilder<CameraTweenProxy, tweening::CameraProperty, Color, float, Rect> {
public:
    using ComponentBuilder::ComponentBuilder;
    explicit CameraTweenProxy(Tween t);
    MAVU_PROPERTY(aspect) MAVU_PROPERTY(backgroundColor) MAVU_PROPERTY(depth) MAVU_PROPERTY(fieldOfView)
    MAVU_PROPERTY(nearClipPlane) MAVU_SELECTOR(near, property, Property::nearClipPlane)
    MAVU_PROPERTY(farClipPlane) MAVU_SELECTOR(far, property, Property::farClipPlane)
    MAVU_PROPERTY(orthographicSize) MAVU_PROPERTY(pixelRect) MAVU_PROPERTY(rect)
};

class RectTransformTweenProxy
    : public tweening::ComponentBuilder<RectTransformTweenProxy, tweening::RectProperty, Vector3, Vector2, float>,
      public tweening::Moves<RectTransformTweenProxy, Vector3, Vector2, float> {
public:
    using ComponentBuilder::ComponentBuilder, ComponentBuilder::add;
    explicit RectTransformTweenProxy(Tween t);
    MAVU_PROPERTY(anchoredPosition) MAVU_PROPERTY(anchoredPosition3D) MAVU_PROPERTY(anchorMax) MAVU_PROPERTY(anchorMin)
    MAVU_PROPERTY(offsetMax) MAVU_PROPERTY(offsetMin) MAVU_PROPERTY(pivot) MAVU_PROPERTY(sizeDelta)
    MAVU_CHANNEL(x) MAVU_CHANNEL(y) MAVU_CHANNEL(z)

    /// Moves the channel on by velocity x time.
    Tween moveTo2(float velocity, float time, float delay) { return move(velocity, time, 1, delay); }
    // Takes the float moves; the other kinds still reach the base template, which this overload
    // would hide without the using declaration above.
    Tween add(const tweening::Move<float>& move);

private:
    // Kept apart from property so that a vector property and one of its channels can be selected
    // together.
    Property floatProperty = Property::None;
};
// clang-format on

/// Counts the number that a text shows.
class TextTweenProxy {
public:
    TextTweenProxy(Tween t, Ref<Component> text);
    explicit TextTweenProxy(Tween t) : TextTweenProxy(t, t->target.as<Component>()) {}

    /// Such as "F2" or "0.00", for the float terminals that follow.
    TextTweenProxy format(std::string f);
    // The name has to match one published in describe(), since the property is found by it.
    Tween floatValueFromTo(float f, float t) const { return count("_float2Text", f, t); }
    Tween intValueFromTo(int f, int t) const { return count("_int2Text", float(f), float(t)); }
    /// Both start from what is shown, or from 0 when that is no such number.
    Tween floatValueTo(float t) const;
    Tween intValueTo(int t) const;

    static void describe(Class<TextTweenProxy>& c);

private:
    Tween count(const char* property, float f, float t) const;
    std::string shown() const;
    void show(float value, const std::string& number);

    Tween tween;
    Ref<Component> text;
    // The last value set, which both published properties read back; the text is not parsed for
    // it.
    float _value = 0;
    std::string _format;
};

}  // namespace mavu
