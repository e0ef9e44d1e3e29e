#pragma once

#include "engine/widgets/controls/Slider.h"
#include "ui/binders/ControlBinder.h"

namespace mavu {

class Text;

/// Sends "on" + name with the slider, and the same + "_begin" and "_end" round a drag. Also shows the value.
class SliderHandler : public RefreshingBinder, public IPointerUpHandler {
public:
    std::string onValueChangedFunction, onSliderBeginFunction, onSliderEndFunction;
    Ref<Text> value;  ///< The slider's sibling "value", unless set.
    std::string format = "{0:f2}";
    bool showByDrag = false;

    /// Both change the slider without its message.
    static void setValueOnly(const Ref<Slider>& s, float v);
    static void setMinMaxValueOnly(const Ref<Slider>& s, float min, float max);

    void onPointerUp(PointerEvent& event) override;
    std::string onUpdateUIFunction() const override { return onValueChangedFunction + "_updateUI"; }
    static void describe(Class<SliderHandler>& c);

protected:
    void onCreate() override;
    Value subject() override { return get<Slider>(); }
    void afterRefresh() override {
        if (auto slider = get<Slider>()) showValue(slider->value());
    }

private:
    static void silently(const Ref<Slider>& s, const std::function<void()>& change);
    void showValue(float v);
    void setHeld(bool held);

    bool isHeld = false;
};

}  // namespace mavu
