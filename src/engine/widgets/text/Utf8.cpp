/*
 * Converts between UTF-8 and code points, putting U+FFFD in place of what is invalid rather than
 * failing.
 */
#include "engine/widgets/text/Utf8.h"

#include <bit>
#include <cstdint>

namespace mavu {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool isCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    // Rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string result;
    result.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        auto lead = uint8_t(text[at++]);
        int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            result += length == 0 ? char32_t(lead) : replacement;
            continue;
        }
        char32_t code = lead & (0x7Fu >> length);
        int read = 1;
        // A byte that does not continue the sequence is left for the next round, so E2 82 41 gives
        // one replacement and then "A".
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read)
            code = code << 6 | char32_t(text[at++] & 0x3F);
        result += read == length && code >= smallestOfLength[length] && isCharacter(code) ? code : replacement;
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned leads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (char32_t code : text) {
        if (!isCharacter(code)) code = replacement;
        // U+20AC has two trailing bytes and becomes E2 82 AC.
        int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        result += char(leads[trailing] | code >> (6 * trailing));
        while (trailing-- > 0) result += char(0x80 | (code >> (6 * trailing) & 0x3F));
    }
    return result;
}

}  // namespace mavu
