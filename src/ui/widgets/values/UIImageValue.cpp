/*
 * Writes one number into the image's fill, its alpha or one axis of the scale, at once or by a
 * tween. setValue starts the tween, which works through the property "shown" and so calls show.
 * value reads back what is on display, so early in a tween it is not yet the target.
 */
#include "ui/widgets/values/UIImageValue.h"

#include "engine/widgets/Image.h"
#include "foundation/helpers/TransformEx.h"
#include "tween/builders/ObjectTweenProxy.h"

namespace mavu {

Ref<Image> UIImageValue::image() const { return get<Image>(); }
void UIImageValue::onCreate() { FAILED_IF(image() == null); }

float UIImageValue::value() const {
    // scaleAxis is negative for the fill and the alpha, and 0 to 2 for x, y and z, so it relies on
    // the order of the enum.
    if (scaleAxis() >= 0) return transform()->localScale()[scaleAxis()];
    if (FAILED_IF(image() == null)) return 0;
    return Enum == _Enum::FillAmount ? image()->fillAmount() : image()->color().a;
}

void UIImageValue::show(float value) {
    if (scaleAxis() >= 0)
        TransformEx::setLocalScale(transform(), scaleAxis(), value);
    else if (Enum == _Enum::FillAmount)
        image()->setFillAmount(value);
    else
        image()->setColor(image()->color().withAlpha(value));
}

void UIImageValue::setValue(float value) {
    if (scaleAxis() < 0 && FAILED_IF(image() == null)) return;
    if (tweenTime <= 0)
        show(value);
    else
        Tween(this, tweenTime).obj("shown").to(value).playAndReplaceInUI();
}

void UIImageValue::describe(Class<UIImageValue>& c) {
    c.field("Enum", &UIImageValue::Enum);
    c.field("tweenTime", &UIImageValue::tweenTime);
    c.property("value", &UIImageValue::value, &UIImageValue::setValue);
    // Separate from "value", whose setter would start another tween at each step.
    c.property("shown", &UIImageValue::value, &UIImageValue::show);
}

}  // namespace mavu
