#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace mavu {

enum class ColorChannel { Red, Green, Blue, Alpha, Hue, Saturation, Value };

/// A colour that also remembers the hue and saturation which grey and black do not have.
class PickedColor {
public:
    Color color() const { return _color; }
    void setColor(Color color);
    /// All channels run from 0 to 1.
    float channel(ColorChannel channel) const;
    void setChannel(ColorChannel channel, float value);

private:
    Color _color = Color::white;
    float _hsv[3]{0, 0, 1};
};

/// Holds the colour that the areas, labels and fields below it show and edit.
class ColorPicker : public Component {
public:
    Event<Color> onChanged;  ///< Also when code sets a different colour.
    Event<Color> onBegin;    ///< These two enclose each edit by the user.
    Event<Color> onEnd;

    /// Exactly what was set last.
    Color color() const { return _picked.color(); }
    void setColor(Color color);
    const PickedColor& picked() const { return _picked; }
    void setPicked(const PickedColor& picked);

    /// Edits that overlap, as those of two fingers do, count as one.
    void beginEdit();
    void endEdit();

    static void describe(Class<ColorPicker>& c);

private:
    PickedColor _picked;
    int _openEdits = 0;
};

}  // namespace mavu
