/*
 * Builds tweens for engine components and for numbers shown in texts. The Tween accessors look up
 * a component and hand it to a builder, whose add() turns the selected property and a move into a
 * property on the tween. Two cases tween a helper object through Tween::Obj instead: an image's
 * alpha uses a small wrapper, and a text count uses a copy of the text builder. Both helpers
 * publish their values by name in describe().
 */
#include "tween/builders/ComponentTweenProxies.h"

#include "engine/media/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "foundation/helpers/TextEx.h"
#include "tween/builders/AddMove.h"
#include "tween/properties/ChannelProperties.h"

namespace mavu {
using namespace tweening;

namespace {

// Reports a missing component but still returns the null Ref, with which the builder's add()
// returns the tween unchanged.
template <class T>
Ref<T> required(const Tween& tween, const char* what) {
    Ref<T> component = tween->target.component<T>();
    failedIf(!component, "Tween.target is not ", what, ", target=", tween->target.typeName());
    return component;
}

struct ImageAlpha {
    Ref<Image> image;

    float alpha() const { return image ? image->color().a : 0; }
    void setAlpha(float a) {
        // Starts from the image's present colour, so alpha 0.5 on (1, 0, 0, 1) gives (1, 0, 0,
        // 0.5), and changes made to r, g and b meanwhile stay.
        if (image) image->setColor(image->color().withAlpha(a));
    }
    static void describe(Class<ImageAlpha>& c) { c.property("a", &ImageAlpha::alpha, &ImageAlpha::setAlpha); }
};

}  // namespace

// clang-format off
ImageTweenProxy::ImageTweenProxy(Tween t) : ImageTweenProxy(t.Image(t->target)) {}
SpriteRendererTweenProxy::SpriteRendererTweenProxy(Tween t) : SpriteRendererTweenProxy(t.SpriteRenderer(t->target)) {}
// t is copied, not moved, because required() reads it in the same argument list and the order of
// evaluation is not fixed.
AudioSourceTweenProxy::AudioSourceTweenProxy(Tween t) : ComponentBuilder(t, required<AudioSource>(t, "audio")) {}
LightTweenProxy::LightTweenProxy(Tween t) : ComponentBuilder(t, required<Light>(t, "light")) {}
CameraTweenProxy::CameraTweenProxy(Tween t) : ComponentBuilder(t, required<Camera>(t, "camera")) {}
RectTransformTweenProxy::RectTransformTweenProxy(Tween t) : ComponentBuilder(t, required<RectTransform>(t, "rectTransform")) {}

// The second accessor needs mavu::, since inside Tween a name such as Image finds the member
// function first.
#define ACCESSORS(Builder, Type, ofTarget, ofGiven) \
    Builder Tween::ofTarget() const { return Builder(*this); } \
    Builder Tween::ofGiven(const TweenObject& given) const { return {*this, given.component<mavu::Type>()}; }
ACCESSORS(ImageTweenProxy,          Image,          image,          Image)
ACCESSORS(SpriteRendererTweenProxy, SpriteRenderer, spriteRenderer, SpriteRenderer)
ACCESSORS(AudioSourceTweenProxy,    AudioSource,    audio,          Audio)
ACCESSORS(LightTweenProxy,          Light,          light,          Light)
ACCESSORS(CameraTweenProxy,         Camera,         camera,         Camera)
ACCESSORS(TextTweenProxy,           Component,      text,           Text)
#undef ACCESSORS

CameraTweenProxy Tween::CameraMain() const { return Camera(mavu::Camera::main()); }
// clang-format on
RectTransformTweenProxy Tween::rectTransform() const { return RectTransformTweenProxy(*this); }

Tween ImageTweenProxy::add(const Move<float>& move) {
    if (property != Property::color || !component) return ComponentBuilder::add(move);
    takeSelection();
    return tween.Obj(std::make_shared<ImageAlpha>(ImageAlpha{component.as<Image>()}), "a").add(move);
}

Tween RectTransformTweenProxy::add(const Move<float>& move) {
    // Joins both selections into one name: anchoredPosition with x gives "anchoredPositionx". Both
    // are cleared even when there is no component.
    const std::string channel = takeSelection() + enumName(std::exchange(floatProperty, Property::None));
    if (!component) return tween;
    return addMove<TweenRectTransformFloatProperty>(tween, move, component.as<RectTransform>(), channel);
}

TextTweenProxy::TextTweenProxy(Tween t, Ref<Component> text) : tween(t), text(text) {
    failedIf(!text, "Tween.target is not text, target=", t->target.typeName());
}

TextTweenProxy TextTweenProxy::format(std::string f) {
    _format = std::move(f);
    return *this;
}

// The start is read from the text when this is called, not when the tween runs: "12.5" counts from
// 12.5.
Tween TextTweenProxy::floatValueTo(float t) const { return floatValueFromTo(parseFloat(shown()).value_or(0), t); }
Tween TextTweenProxy::intValueTo(int t) const { return intValueFromTo(parseInt(shown()).value_or(0), t); }
std::string TextTweenProxy::shown() const { return text ? TextEx::autoGetTextString(text) : ""; }

Tween TextTweenProxy::count(const char* property, float f, float t) const {
    if (!text) return tween;
    // The copy outlives this builder and keeps the present format; a later format() on the builder
    // does not reach it.
    auto counter = std::make_shared<TextTweenProxy>(*this);
    counter->tween = {};  // The tween will own the counter.
    return tween.Obj(counter, property).fromTo(f, t);
}

void TextTweenProxy::show(float value, const std::string& number) {
    _value = value;
    if (text) TextEx::autoSetText(text, number);
}

void TextTweenProxy::describe(Class<TextTweenProxy>& c) {
    // Both properties keep the unrounded value in _value and differ in the text: 2.7 is shown
    // through _format here, and as 3 by _int2Text.
    c.property("_float2Text", &TextTweenProxy::_value,
               [](TextTweenProxy& self, float v) { self.show(v, formatNumber(v, self._format)); });
    c.property("_int2Text", &TextTweenProxy::_value,
               [](TextTweenProxy& self, float v) { self.show(v, toText(roundToInt(v))); });
}

}  // namespace mavu
