#pragma once

#include "engine/widgets/text/Text.h"

namespace mavu {

/// A text that can also stand in columns: read from top to bottom, the first on the left, every glyph upright.
/// For that its pivot must be its centre.
class Text2 : public Text {
public:
    bool verticalRow() const { return _verticalRow; }
    void setVerticalRow(bool value) { change(_verticalRow, value); }

    /// The share of its column's free width by which a character moves left.
    static float charOffset(char32_t c);

    static void describe(Class<Text2>& c);

protected:
    void fillMesh(UiMesh& mesh) override;

private:
    bool _verticalRow = false;
};

}  // namespace mavu
