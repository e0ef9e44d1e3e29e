#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace mavu {

/// Marks a bar or a column of the painting screens, which the paper opens clear of while it is shown.
class PaperBar : public Component {
public:
    /// The part of the screen, in pixels from the bottom left, that the shown bars leave: a bar across the screen
    /// takes its bottom or its top, a column its left or its right side.
    static Rect room();

    static void describe(Class<PaperBar>&) {}

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace mavu
