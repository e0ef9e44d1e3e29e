#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// The rows of swatches in which the user keeps colours. Rows with one `key` share them, swatch by swatch.
struct PresetColors {
    /// A swatch for which nothing is stored keeps the colour that it has.
    static void load(const Ref<Transform>& row, const std::string& key);
    static void store(const Ref<Component>& swatch, const std::string& key, Color color);
    static Color of(const Ref<Component>& swatch);
};

}  // namespace mavu
