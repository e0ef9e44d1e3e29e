/*
 * Supplies strokes with a pressure, either measured or replaced by the `pressure` field, with one
 * rule in apply() behind the three static getters.
 */
#include "drawing/engine/QmPressureInput.h"

#include "engine/input/Input.h"

namespace mavu {
namespace {

float apply(float measured) {
    const Ref<QmPressureInput> pen = QmPressureInput::singleton();
    if (!pen || !pen->enabled()) return 1;
    // A field of 0.4 gives 0.4 for any touch. At 1 a measured 1.3 passes through: getPressure
    // returns 1.3, GetPressure 1.
    return pen->pressure != 1 ? pen->pressure : measured;
}

}  // namespace

float QmPressureInput::getPressure(int index) {
    const Touch* touch = Input::touchOf(index);
    return apply(touch ? touch->pressure : 1);
}

float QmPressureInput::GetPressure(int index) { return std::min(getPressure(index), 1.f); }

float QmPressureInput::fromMeasured(float measured) { return std::min(apply(measured), 1.f); }

void QmPressureInput::onCreate() {
    if (!registerSingleton()) return;
    Log::info("stylusTouchSupported=", Input::stylusTouchSupported(),
              "  touchPressureSupported=", Input::touchPressureSupported());
}

void QmPressureInput::describe(Class<QmPressureInput>& c) {
    c.base<TSingleton>();
    c.field("pressure", &QmPressureInput::pressure);
}

}  // namespace mavu
