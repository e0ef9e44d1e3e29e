#pragma once

#include "engine/core/Component.h"

namespace mavu {

class Image;
class Slider;

/// Edits somebody else's colour by three sliders with binders: "h/_h", "s/_s" and "v/_v". An edit makes it opaque.
class ColorPalette : public Component {
public:
    /// Sent to the handler, with the palette, when a slider is pressed and released.
    static constexpr const char *onColorBeginFunction = "onColorBegin", *onColorEndFunction = "onColorEnd";

    Ref<Component> handler;  ///< The panel above unless set.
    std::function<void(Color)> setColor;
    std::function<Color()> getColor;
    Ref<Image> colorImage;  ///< An optional swatch.

    /// Shows a colour, and tells nobody.
    void color(Color value);
    Routine updateColor();

    static void describe(Class<ColorPalette>& c);

protected:
    void onEnable() override { startRoutine(updateColor()); }
    void onStart() override;

private:
    void on_h(Ref<Slider> slider) { edit(0, *slider); }
    void on_s(Ref<Slider> slider) { edit(1, *slider); }
    void on_v(Ref<Slider> slider) { edit(2, *slider); }
    void onSliderBegin() { tellHandler(onColorBeginFunction); }
    void onSliderEnd() { tellHandler(onColorEndFunction); }
    void edit(int channel, const Slider& slider);
    void tellHandler(const char* message);
};

}  // namespace mavu
