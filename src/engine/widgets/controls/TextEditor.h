#pragma once

#include <algorithm>
#include <string>

namespace mavu {

/// A text with a caret and a selection, counted in characters. It knows nothing of how the text is shown.
class TextEditor {
public:
    bool multiLine = false;
    int characterLimit = 0;  ///< 0 sets none.

    const std::u32string& text() const { return _text; }
    int length() const { return int(_text.size()); }
    /// Puts the caret at the end.
    void setText(std::u32string_view text);

    int caret() const { return _caret; }
    int selectionStart() const { return std::min(_caret, _anchor); }
    int selectionEnd() const { return std::max(_caret, _anchor); }
    std::u32string selection() const { return _text.substr(selectionStart(), selectionEnd() - selectionStart()); }

    /// `extend` keeps the other end of the selection where it is.
    void moveTo(int index, bool extend);
    /// One character or word to the left (-1) or right (1); out of a selection, to that end of it.
    void step(int direction, bool byWord, bool extend);
    void selectAll();
    void selectWordAt(int index);

    /// Replaces the selection. Control characters are dropped, and what goes beyond the limit.
    void insert(std::u32string_view typed);
    /// Removes the selection, or else a character or word before (-1) or after (1) the caret.
    void erase(int direction, bool byWord);

private:
    int wordEdge(int from, int direction) const;

    std::u32string _text;
    int _caret = 0, _anchor = 0;
};

}  // namespace mavu
