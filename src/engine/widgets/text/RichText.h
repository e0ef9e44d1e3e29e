#pragma once

#include "engine/widgets/text/TextSettings.h"

#include <string_view>
#include <vector>

namespace mavu {

/// What the tags around a character make of it.
struct CharacterStyle {
    float size = 0;     ///< 0 is the text's own size.
    unsigned rgba = 0;  ///< Counts only when `colored`.
    bool colored = false;
    bool bold = false;
    bool italic = false;
    bool inTag = false;  ///< The character is markup and takes no room.
};

/// One style per character. Tags nest; one that is never closed holds to the end, and one that is not understood
/// stays as text.
std::vector<CharacterStyle> readStyles(std::u32string_view text, FontStyle base, bool richText);

}  // namespace mavu
