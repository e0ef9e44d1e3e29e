/*
 * Supplies the animated property for each kind of tween component, while timing, looping and
 * easing stay with TweenBehaviour. When a tween is built, addProperties hangs the chosen property
 * and its goal on it.
 */
#include "tween/TweenComponents.h"

#include "tween/builders/MaterialTweenProxy.h"
#include "tween/builders/TransformTweenProxy.h"

namespace mavu {

void TweenAudio::addProperties(const Tween& t) { t.audio().setProperty(int(property)).to(to); }

void TweenAudio::describe(Class<TweenAudio>& c) {
    c.base<TweenBehaviour>();
    c.field("property", &TweenAudio::property);
    c.field("to", &TweenAudio::to);
}

void TweenLight::addProperties(const Tween& t) {
    // The area size has two sides, so toFloat serves for both; the other choices pass their enum
    // value on as the proxy's property number, so those numbers must agree with the proxy's.
    if (floatProperty == FloatPropertyName::areaSize)
        t.light().areaSize().to(Vector2(toFloat, toFloat));
    else if (floatProperty != FloatPropertyName::None)
        t.light().setProperty(int(floatProperty)).to(toFloat);
    if (colorProperty != ColorPropertyName::None) t.light().color().to(Color(toColor, toColor, toColor));
}

void TweenLight::describe(Class<TweenLight>& c) {
    c.base<TweenBehaviour>();
    c.field("floatProperty", &TweenLight::floatProperty);
    c.field("toFloat", &TweenLight::toFloat);
    c.field("colorProperty", &TweenLight::colorProperty);
    c.field("toColor", &TweenLight::toColor);
}

// The enumerator's own name is used as the material property name, so renaming one changes which
// colour is addressed.
void TweenMaterial::addProperties(const Tween& t) { t.material().colorProperty(enumName(property)).fromTo(from, to); }

void TweenMaterial::describe(Class<TweenMaterial>& c) {
    c.base<TweenBehaviour>();
    c.field("property", &TweenMaterial::property);
    c.field("from", &TweenMaterial::from);
    c.field("to", &TweenMaterial::to);
}

void TweenTransform::addProperties(const Tween& t) { t.transform().setProperty(int(property)).by(offset); }

// Goes through playTween, which passes yieldCount on; the base play passes 0.
Routine TweenTransform::play() {
    if (Tween t = prepareTween()) co_await playTween(t);
}

void TweenTransform::describe(Class<TweenTransform>& c) {
    c.base<TweenBehaviour>();
    c.field("property", &TweenTransform::property);
    c.field("offset", &TweenTransform::offset);
}

}  // namespace mavu
