/*
 * Turns raw bytes into text and text into lines, copying the results out of the views.
 */
#include "engine/io/TextFile.h"

namespace mavu {

std::string decodeText(ByteView bytes) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string_view text = asText(bytes);
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    return std::string(text);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        // CR LF goes as one line end, so "a\r\n\r\nb" gives "a", "" and "b".
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    return lines;
}

}  // namespace mavu
