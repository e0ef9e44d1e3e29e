/*
 * Reads and writes the text of whichever text component a node has, and turns it into numbers on
 * request. The overloads with a path find the part first and then hand it to the overloads without
 * one, so the choice of component is made in one place.
 */
#include "foundation/helpers/TextEx.h"

#include "engine/widgets/text/Text.h"
#include "engine/widgets/text/TextMesh.h"
#include "foundation/helpers/PartSearch.h"

namespace mavu {
namespace {

using detail::partAt;
using detail::withEither;

constexpr const char* noText = "can not find text component!";
constexpr const char* reserved = "//todo...";

// `Number` follows from the parser that is passed: `parseInt` makes it int. The error carries the
// text, so that the log shows what could not be read.
template <class Number>
Number parsed(const std::string& text, std::optional<Number> (*parse)(std::string_view)) {
    const std::optional<Number> number = parse(text);
    if (!number) throw std::invalid_argument("the text is not a number  text=" + text);
    return *number;
}

}  // namespace

void TextEx::autoSetText(Node tm, const std::string& text) {
    if (const Ref<TextMesh> mesh = tm.as<TextMesh>()) return mesh->setText(text);
    failedIf(!withEither<Text, TextMesh>(tm, [&](auto& label) { label.setText(text); }), noText);
}

std::string TextEx::autoGetTextString(Node tm) {
    // Stays empty when no component is found, which is logged.
    std::string text;
    failedIf(!withEither<TextMesh, Text>(tm, [&](auto& label) { text = label.text(); }), noText);
    return text;
}

int TextEx::autoGetText2Int(Node tm) { return parsed(autoGetTextString(tm), parseInt); }

float TextEx::autoGetText2Float(Node tm) { return parsed(autoGetTextString(tm), parseFloat); }

void TextEx::autoSetText(Node c, std::string_view hierarchy, const std::string& text) {
    // The reference keeps the handle returned by `partAt` alive to the end of the statement.
    if (Node part = partAt(c, hierarchy)) autoSetText(part, text);
}

std::string TextEx::autoGetTextString(Node c, std::string_view hierarchy) {
    Node part = partAt(c, hierarchy);
    return part ? autoGetTextString(part) : "";
}

int TextEx::autoGetText2Int(Node c, std::string_view hierarchy) {
    Node part = partAt(c, hierarchy);
    // Only a missing part gives 0. A part whose text is not a number still throws from `parsed`.
    return part ? autoGetText2Int(part) : 0;
}

float TextEx::autoGetText2Float(Node c, std::string_view hierarchy) {
    Node part = partAt(c, hierarchy);
    return part ? autoGetText2Float(part) : 0;
}

void TextEx::autoSetTexts(Node c, const std::vector<std::string>&) { Log::error(reserved, "  in ", c); }

std::vector<std::string> TextEx::autoGetTexts(Node c) {
    Log::error(reserved, "  in ", c);
    return {};
}

}  // namespace mavu
