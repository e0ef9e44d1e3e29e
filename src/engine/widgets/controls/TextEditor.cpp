/*
 * Edits pass through insert, which filters the new text, replaces the selection and leaves the
 * caret behind it; setText and erase only choose what is selected first. Both ends of the
 * selection stay between 0 and the length.
 */
#include "engine/widgets/controls/TextEditor.h"

namespace mavu {
namespace {
bool isBlank(char32_t c) { return c == U' ' || c == U'\n' || c == U'\u3000'; }
}  // namespace

void TextEditor::setText(std::u32string_view text) {
    selectAll();
    insert(text);
}

void TextEditor::moveTo(int index, bool extend) {
    _caret = std::clamp(index, 0, length());
    if (!extend) _anchor = _caret;
}

int TextEditor::wordEdge(int from, int direction) const {
    // Blanks go first, then the word: in "ab  cd" a step right from 2 ends at 6, and one left from
    // 4 at 0.
    for (bool blanks : {true, false})
        for (int next = direction < 0 ? from - 1 : from; next >= 0 && next < length() && isBlank(_text[next]) == blanks;
             next += direction)
            from += direction;
    return from;
}

void TextEditor::step(int direction, bool byWord, bool extend) {
    if (_caret != _anchor && !extend) return moveTo(direction < 0 ? selectionStart() : selectionEnd(), false);
    moveTo(byWord ? wordEdge(_caret, direction) : _caret + direction, extend);
}

void TextEditor::selectAll() {
    _anchor = 0;
    _caret = length();
}

void TextEditor::selectWordAt(int index) {
    moveTo(index, false);
    while (_anchor > 0 && !isBlank(_text[_anchor - 1])) --_anchor;
    while (_caret < length() && !isBlank(_text[_caret])) ++_caret;
}

void TextEditor::insert(std::u32string_view typed) {
    std::u32string kept;
    for (char32_t c : typed) {
        if (c == U'\t' || (c == U'\n' && !multiLine)) c = U' ';
        if (c == U'\n' || (c >= U' ' && c != U'\x7f')) kept += c;
    }
    const int start = selectionStart();
    _text.erase(start, selectionEnd() - start);
    // Counted after the erasure: with a limit of 5, "hello" with "ell" selected has room for 3.
    if (characterLimit > 0) kept = kept.substr(0, std::max(0, characterLimit - length()));
    _text.insert(start, kept);
    moveTo(start + int(kept.size()), false);
}

void TextEditor::erase(int direction, bool byWord) {
    // At the edge of the text the step selects nothing, and nothing is removed.
    if (_caret == _anchor) step(direction, byWord, true);
    insert({});
}

}  // namespace mavu
