#pragma once

#include "engine/core/Component.h"
#include "foundation/TSingleton.h"

namespace mavu {

/// The pressure of the pen. While it is disabled every touch presses with 1.
class QmPressureInput : public TSingleton<QmPressureInput> {
public:
    /// Any other value than 1 stands in for the pen's.
    float pressure = 1;

    /// Of the touch with that finger id; 1 for the mouse.
    static float getPressure(int index);
    /// The same, at most 1.
    static float GetPressure(int index);
    /// What a stroke makes of a pressure that was measured.
    static float fromMeasured(float measured);

    static void describe(Class<QmPressureInput>& c);

protected:
    void onCreate() override;
};

}  // namespace mavu
