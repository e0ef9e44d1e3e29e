/*
 * Turns pointer presses and key strokes into calls on a TextEditor, and shows its text, selection
 * and caret through a Text and a TextCursor. The editor holds the real text; what is shown may
 * also contain the input method's unfinished composition, inserted at the caret. Changes are
 * reported by comparing the text before and after, so moving the caret raises nothing. Editing
 * runs from focus() to endEdit(), and in between onFrame applies the strokes, then the
 * composition, then places the cursor.
 */
#include "engine/widgets/controls/InputField.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/widgets/controls/PointerIn.h"
#include "engine/widgets/events/EventSystem.h"
#include "engine/widgets/text/Utf8.h"

namespace mavu {
namespace {

constexpr float caretWidth = 2;
constexpr float selectionAlpha = 0.35f;
// One full blink: lit for the first 60 percent, 0.66 seconds, then dark for 0.44.
constexpr double blinkSeconds = 1.1;

}  // namespace

void TextCursor::show(std::vector<Rect> selection, std::optional<Rect> caret) {
    // InputField calls this every frame of an edit, so the mesh is rebuilt only for a real
    // difference.
    if (selection == _selection && caret == _caret) return;
    _selection = std::move(selection);
    _caret = caret;
    setVerticesDirty();
}

void TextCursor::fillMesh(UiMesh& mesh) {
    for (const Rect& line : _selection) mesh.addRect(line, color().withAlpha(selectionAlpha));
    if (_caret) mesh.addRect(*_caret, color());
}

std::string InputField::text() const { return encodeUtf8(_editor.text()); }

void InputField::setText(const std::string& text) {
    const std::u32string before = _editor.text(), wanted = decodeUtf8(text);
    if (wanted == before) return;
    _editor.setText(wanted);
    // Compares again with what the editor actually holds after the call.
    reportChange(before);
}

void InputField::reportChange(const std::u32string& before) {
    if (_editor.text() == before) return;
    showText();
    onValueChanged(text());
}

void InputField::focus() {
    if (!usable()) return;
    EventSystem::current()->select(object());
    _editor.selectAll();
    _lastActivity = Time::realNow();
    // Focusing a field that is already being edited selects all again, but must not replace the
    // text that Escape brings back.
    if (std::exchange(_focused, true)) return;
    _textBeforeEdit = text();
    showText();
    showCursor();
}

void InputField::endEdit() {
    // Clearing the flag first makes a nested call through onDeselect return at once, so onEndEdit
    // is raised once for each edit.
    if (!std::exchange(_focused, false)) return;
    Input::endTextInput();
    // While a field has the selection the application leaves the keys alone.
    if (auto events = EventSystem::current(); events && events->selected() == object()) events->select(nullptr);
    // An unfinished composition is dropped, not inserted.
    _composition.clear();
    showText();
    showCursor();
    onEndEdit(text());
}

void InputField::onPointerDown(PointerEvent& event) {
    if (!accepts(event)) return;
    const bool wasFocused = _focused;
    // Taken before focus(), which may rewrite and shift the text, so that the index fits what was
    // on screen at the press.
    const int index = indexAt(event);
    const bool twice = wasFocused && event.clickCount > 1;
    _lastActivity = Time::realNow();
    if (!wasFocused) focus();

    // A drag must not undo the word chosen by a double click, nor the full selection that focus()
    // leaves when selectAllOnFocus is set.
    _dragSelects = !twice && (wasFocused || !selectAllOnFocus);
    if (twice) _editor.selectWordAt(index);
    // Shift extends only in a field already in use; after a fresh focus() it would extend from the
    // select-all.
    if (_dragSelects) _editor.moveTo(index, wasFocused && Input::shift());
}

void InputField::onDrag(PointerEvent& event) {
    if (accepts(event) && _focused && _dragSelects) _editor.moveTo(indexAt(event), true);
}

int InputField::indexAt(const PointerEvent& event) {
    return layout().caretAt(pointerIn(event, textComponent->rectTransform()));
}

void InputField::onEnable() {
    Selectable::onEnable();
    showText();
}

void InputField::onDisable() {
    Selectable::onDisable();
    endEdit();
}

void InputField::onFrame() {
    if (!_focused) return;
    if (!usable()) return endEdit();

    // A stroke such as Return can end the editing halfway through the list, hence the check of the
    // focus for each stroke and again after the loop. Each stroke is reported by itself, which
    // also refreshes the shown text that the next line movement measures.
    for (const KeyStroke& stroke : Input::keyStrokes()) {
        // The keys belong to the input method while it composes.
        if (!_focused || (stroke.key != KeyCode::None && !_composition.empty())) continue;
        const std::u32string before = _editor.text();
        apply(stroke);
        reportChange(before);
        _lastActivity = Time::realNow();
    }
    if (!_focused) return;
    // The caret blinks on in a window at rest.
    const double phase = std::fmod(Time::realNow() - _lastActivity, blinkSeconds);
    // Asks for a frame at the next switch of the caret: at phase 0.2 in 0.46 seconds, at phase 0.9
    // in 0.2.
    World::wantFrameIn((phase < blinkSeconds * 0.6 ? blinkSeconds * 0.6 : blinkSeconds) - phase);
    if (auto composition = decodeUtf8(Input::composition()); composition != _composition) {
        _composition = std::move(composition);
        showText();
    }
    showCursor();
}

void InputField::apply(const KeyStroke& stroke) {
    switch (stroke.key) {
        case KeyCode::None: return _editor.insert(decodeUtf8(stroke.text));
        case KeyCode::Backspace: return _editor.erase(-1, stroke.control);
        case KeyCode::Delete: return _editor.erase(1, stroke.control);
        case KeyCode::LeftArrow: return _editor.step(-1, stroke.control, stroke.shift);
        case KeyCode::RightArrow: return _editor.step(1, stroke.control, stroke.shift);
        case KeyCode::UpArrow: return moveByLine(-1, stroke.shift);
        case KeyCode::DownArrow: return moveByLine(1, stroke.shift);
        case KeyCode::Home: return stroke.control ? _editor.moveTo(0, stroke.shift) : moveInLine(-1, stroke.shift);
        case KeyCode::End:
            return stroke.control ? _editor.moveTo(_editor.length(), stroke.shift) : moveInLine(1, stroke.shift);
        case KeyCode::Return:
        case KeyCode::KeypadEnter: return multiLine() && !stroke.control ? _editor.insert(U"\n") : endEdit();
        // endEdit() runs inside this call, so onEndEdit comes before the onValueChanged that
        // onFrame reports for the restored text.
        case KeyCode::Escape: _editor.setText(decodeUtf8(_textBeforeEdit)); return endEdit();
        default:
            if (stroke.control) applyShortcut(stroke);
    }
}

void InputField::applyShortcut(const KeyStroke& stroke) {
    if (stroke.key == KeyCode::A) _editor.selectAll();
    if (stroke.key == KeyCode::V) _editor.insert(decodeUtf8(Input::clipboard()));
    if ((stroke.key == KeyCode::C || stroke.key == KeyCode::X) && !_editor.selection().empty())
        Input::setClipboard(encodeUtf8(_editor.selection()));
    // Inserting nothing removes the selection, which was copied just above.
    if (stroke.key == KeyCode::X) _editor.insert({});
}

// Keeps the caret's x and looks for the nearest place in the neighbouring line. Above the first
// line it goes to the start of the text, below the last to its end.
void InputField::moveByLine(int direction, bool extend) {
    const Rect caret = caretRect(_editor.caret());
    const int line = layout().characters()[_editor.caret()].line + direction;
    if (line < 0 || line >= int(layout().lines().size()))
        return _editor.moveTo(line < 0 ? 0 : _editor.length(), extend);
    const TextLine& target = layout().lines()[line];
    // Y runs upward, so half a height below the top is the middle of the line: top 100 and height
    // 20 give 90.
    _editor.moveTo(layout().caretAt({caret.x, target.top - target.height / 2}), extend);
}

void InputField::moveInLine(int direction, bool extend) {
    const auto lines = layout().lines();
    const TextLine& line = lines[layout().characters()[_editor.caret()].line];
    // An index equal to line.end already belongs to the next line. For a line from 0 to 6 the End
    // key goes to 5; only the last line can use the full length.
    const int end = &line == &lines.back() ? _editor.length() : line.end - 1;
    _editor.moveTo(direction < 0 ? line.start : end, extend);
}

Rect InputField::caretRect(int index) {
    const auto characters = layout().characters();
    // An index past the last entry uses the last one.
    const TextCharacter& at = characters[std::min<size_t>(index, characters.size() - 1)];
    const float height = layout().lines()[at.line].height;
    return {at.cursor.x, at.cursor.y - height, caretWidth, height};
}

std::vector<Rect> InputField::rectsBetween(int start, int end) {
    std::vector<Rect> rects;
    for (const TextLine& line : layout().lines()) {
        const int first = std::max(start, line.start), last = std::min(end, line.end) - 1;
        if (first > last) continue;
        Rect rect = caretRect(first);
        // The least width keeps a character without an advance visible in the selection.
        rect.width = std::max(caretWidth, caretRect(last).x + layout().characters()[last].advance - rect.x);
        rects.push_back(rect);
    }
    return rects;
}

void InputField::showText() {
    // Text set before creation is shown later by onEnable.
    if (!created()) return;
    // The composition goes into a copy, so text() and onValueChanged do not see it.
    const std::u32string shown = std::u32string(_editor.text()).insert(_editor.caret(), _composition);
    textComponent->setText(encodeUtf8(shown));
    if (placeholder) placeholder->setEnabled(shown.empty());
    if (focusGraphic) focusGraphic->setEnabled(_focused);
}

void InputField::showCursor() {
    if (!_focused) {
        if (cursor) cursor->show({}, {});
        return shiftText(Vector2::zero);
    }
    const int caretIndex = _editor.caret() + int(_composition.size());
    const Rect caret = caretRect(caretIndex);
    // Must come before toScreen(), which reads where the shifted text now lies on the screen.
    keepInSight(caret);
    Input::beginTextInput(toScreen(caret));

    // While composing, the composition is marked in place of the selection, whose indices do not
    // count the inserted characters.
    auto marked = _composition.empty() ? rectsBetween(_editor.selectionStart(), _editor.selectionEnd())
                                       : rectsBetween(_editor.caret(), caretIndex);
    const bool lit = std::fmod(Time::realNow() - _lastActivity, blinkSeconds) < blinkSeconds * 0.6;
    if (cursor) cursor->show(std::move(marked), lit ? std::optional(caret) : std::nullopt);
}

Rect InputField::toScreen(const Rect& inText) const {
    const Rect box = textComponent->rect(), shown = textComponent->rectTransform().screenRect();
    // A box 200 wide shown 400 wide gives 2, and the floor of 1 avoids dividing by zero.
    const float scale = shown.width / std::max(box.width, 1.f);
    return {shown.min() + (inText.min() - box.min()) * scale, inText.size() * scale};
}

void InputField::keepInSight(const Rect& caret) {
    const Rect box = textComponent->rectTransform().rect(),
               end = caretRect(_editor.length() + int(_composition.size()));
    // First as little shift as shows the end of the text, then as much as shows the caret.
    if (multiLine()) {
        const float y = clamp(_shift.y, 0, std::max(0.f, box.y - end.y));
        shiftText({0, clamp(y, box.y - caret.y, box.yMax() - caret.yMax())});
    } else {
        const float x = clamp(_shift.x, std::min(0.f, box.xMax() - end.xMax()), 0);
        // For a box from 0 to 100, text ending at 150 allows shifts from -50 to 0. A caret from
        // 120 to 122 then turns a shift of -10 into -22, which puts its right edge at 100.
        shiftText({clamp(x, box.x - caret.x, box.xMax() - caret.xMax()), 0});
    }
}

void InputField::shiftText(Vector2 shift) {
    // Moves both parts by the difference only, which keeps the positions they had in the scene:
    // from -10 to -22 is a move of -12.
    const Vector2 move = shift - std::exchange(_shift, shift);
    for (Ref<Graphic> part : {Ref<Graphic>(textComponent), Ref<Graphic>(cursor)})
        if (part) part->rectTransform().setAnchoredPosition(part->rectTransform().anchoredPosition() + move);
}

void InputField::describe(Class<InputField>& c) {
    c.base<Selectable>();
    c.field("textComponent", &InputField::textComponent);
    c.field("cursor", &InputField::cursor);
    c.field("placeholder", &InputField::placeholder);
    c.field("focusGraphic", &InputField::focusGraphic);
    c.field("selectAllOnFocus", &InputField::selectAllOnFocus);
    c.field("multiLine", &InputField::multiLine, &InputField::setMultiLine);
    c.field("characterLimit", &InputField::characterLimit, &InputField::setCharacterLimit);
    c.field("text", &InputField::text, &InputField::setText);
    c.property("focused", &InputField::focused);
}

}  // namespace mavu
