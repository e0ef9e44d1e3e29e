#pragma once

#include "engine/platform/Screen.h"
#include "foundation/TSingleton.h"

namespace mavu {

/// Sorts the screen's shape into a class, and tells its receivers "onUIScreenChange" with each new one.
class UIScreenEvent : public TSingleton<UIScreenEvent> {
public:
    enum class Resolution { _3x4, _4x3, _10x16, _16x10, _9x16, _16x9, _1x2, _2x1, _9x19, _19x9, Unknow };

    Resolution resolution = Resolution::Unknow;
    std::vector<Ref<Component>> vRceivers;

    using TSingleton::add;
    /// The receiver is told the present class at once.
    void add(const Ref<Component>& rceiver);
    void remove(const Ref<Component>& rceiver);
    /// For width over height; never Unknow.
    Resolution classify(float ratio);

    static void describe(Class<UIScreenEvent>& c);

protected:
    void onCreate() override;
    void onFixedStep() override;

private:
    void closeResolution(float close, Resolution r);
    void notify(const Ref<Component>& rceiver) const;

    Resolution _closeResolution = Resolution::_3x4;
    float lastClose = 0;
};

/// Turns the screen while its panel shows.
class UIScreenOrientation : public Component {
public:
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    bool resetOnFadeout = true;

    void onPanelVisible(bool v);
    static void describe(Class<UIScreenOrientation>& c);

private:
    ScreenOrientation lastOrientation = ScreenOrientation::AutoRotation;
};

}  // namespace mavu
