#pragma once

#include "engine/widgets/controls/ColorPicker.h"

namespace mavu {

/// Writes one channel of the colour picker above it into the text beside it.
class ColorLabel : public Component {
public:
    ColorChannel channel = ColorChannel::Alpha;
    float minValue = 0, maxValue = 255;  ///< What 0 and 1 read as.
    std::string format = "0";            ///< A number pattern, which may hold words: "A: 000%".

    static void describe(Class<ColorLabel>& c);

protected:
    void onLateFrame() override;
};

/// Lets the input field beside it show and edit one channel of the colour picker above, or the hexadecimal form.
class ColorField : public Component {
public:
    std::optional<ColorChannel> channel;  ///< None for the hexadecimal form.
    float maxValue = 255;

    static void describe(Class<ColorField>& c);

protected:
    void onCreate() override;
    void onLateFrame() override;

private:
    std::string textOf(const PickedColor& picked) const;
    void take(const std::string& typed);
};

}  // namespace mavu
