/*
 * Walks the text once, trying each "<" as the start of a tag, and writes one style per character.
 * Open tags are kept as two counters and two stacks, whose state at a character is laid over the
 * base style. Characters of a tag keep their place in the result, so its indexes match the text's.
 */
#include "engine/widgets/text/RichText.h"

#include "engine/widgets/text/Utf8.h"

#include <algorithm>
#include <charconv>

namespace mavu {

namespace {

// Counts both brackets, and limits how far each "<" is searched for its end.
constexpr size_t longestTag = 24;
constexpr float largestSize = 500;

template <class T>
bool readWhole(std::string_view text, T& value, auto format) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
    return error == std::errc() && end == text.data() + text.size();
}

/// The tags that are open at one place of a text.
class OpenTags {
public:
    /// Takes the text between the brackets, and answers whether it was a tag.
    bool read(std::string_view tag) {
        if (tag == "b" || tag == "/b") return count(_bold, tag == "b");
        if (tag == "i" || tag == "/i") return count(_italic, tag == "i");
        if (tag == "/size") return close(_sizes);
        if (tag == "/color") return close(_colors);
        if (tag.starts_with("size=")) return openSize(tag.substr(5));
        return tag.starts_with("color=#") && openColor(tag.substr(7));
    }

    CharacterStyle over(CharacterStyle style) const {
        style.bold |= _bold > 0;
        style.italic |= _italic > 0;
        style.size = _sizes.empty() ? 0 : _sizes.back();
        style.colored = !_colors.empty();
        style.rgba = _colors.empty() ? 0 : _colors.back();
        return style;
    }

private:
    static bool count(int& depth, bool opens) {
        // Stops at 0, so that a stray "</b>" does not cancel a later "<b>".
        depth = std::max(0, depth + (opens ? 1 : -1));
        return true;
    }

    // With nothing open it still answers true: the stray tag is hidden, not shown as text.
    static bool close(auto& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    bool openSize(std::string_view number) {
        float size = 0;
        // The negated comparison also refuses NaN, which from_chars can read.
        if (!readWhole(number, size, std::chars_format::fixed) || !(size >= 0)) return false;
        // A size of 0 becomes 1, because 0 in a style stands for the text's own size.
        _sizes.push_back(std::clamp(size, 1.f, largestSize));
        return true;
    }

    bool openColor(std::string_view digits) {
        unsigned value = 0;
        if ((digits.size() != 6 && digits.size() != 8) || !readWhole(digits, value, 16)) return false;
        // Six digits get full alpha: FF8000 becomes FF8000FF.
        _colors.push_back(digits.size() == 6 ? value << 8 | 0xFF : value);
        return true;
    }

    int _bold = 0;
    int _italic = 0;
    std::vector<float> _sizes;
    std::vector<unsigned> _colors;
};

}  // namespace

std::vector<CharacterStyle> readStyles(std::u32string_view text, FontStyle base, bool richText) {
    const CharacterStyle plain{.bold = base == FontStyle::Bold || base == FontStyle::BoldAndItalic,
                               .italic = base == FontStyle::Italic || base == FontStyle::BoldAndItalic};
    std::vector<CharacterStyle> styles(text.size(), plain);
    OpenTags tags;
    for (size_t at = 0; richText && at < text.size(); ++at) {
        size_t length = text[at] == U'<' ? text.substr(at, longestTag).find(U'>') : text.npos;
        // For "<b>" `length` is 2: one character is read as the tag, three are marked, and the
        // loop's own step passes the ">". A refused tag uses up only its "<", so "<<b>" still
        // opens bold.
        if (length != text.npos && tags.read(encodeUtf8(text.substr(at + 1, length - 1)))) {
            std::fill_n(styles.begin() + ptrdiff_t(at), length + 1, CharacterStyle{.inTag = true});
            at += length;
        } else {
            styles[at] = tags.over(plain);
        }
    }
    return styles;
}

}  // namespace mavu
