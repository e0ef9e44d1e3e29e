#pragma once

#include "engine/widgets/controls/Selectable.h"
#include "engine/widgets/controls/TextEditor.h"
#include "engine/widgets/text/Text.h"

namespace mavu {

struct KeyStroke;

/// Draws a field's selection and caret, in the rectangle of its text.
class TextCursor : public Graphic {
public:
    void show(std::vector<Rect> selection, std::optional<Rect> caret);

protected:
    void fillMesh(UiMesh& mesh) override;

private:
    std::vector<Rect> _selection;
    std::optional<Rect> _caret;
};

/// Text that the user edits. A press begins the editing; Return, Escape or a press elsewhere ends it.
class InputField : public Selectable, public IPotentialDragHandler, public IDragHandler, public IDeselectHandler {
public:
    Event<const std::string&> onValueChanged;  ///< Also for a change by code.
    Event<const std::string&> onEndEdit;
    Ref<Text> textComponent;    ///< Fills a clipping parent, and is shifted in it to keep the caret in sight.
    Ref<TextCursor> cursor;     ///< A sibling of the text with the same rectangle.
    Ref<Graphic> placeholder;   ///< Seen while the text is empty.
    Ref<Graphic> focusGraphic;  ///< Seen during the editing.
    bool selectAllOnFocus = false;

    std::string text() const;
    void setText(const std::string& text);
    bool multiLine() const { return _editor.multiLine; }
    void setMultiLine(bool value) { _editor.multiLine = value; }
    int characterLimit() const { return _editor.characterLimit; }
    void setCharacterLimit(int value) { _editor.characterLimit = value; }

    bool focused() const { return _focused; }
    /// Begins the editing with all of the text selected.
    void focus();
    void endEdit();

    void onPointerDown(PointerEvent& event) override;
    void onPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void onDrag(PointerEvent& event) override;
    void onDeselect() override { endEdit(); }

    static void describe(Class<InputField>& c);

protected:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    void apply(const KeyStroke& stroke);
    void applyShortcut(const KeyStroke& stroke);
    void moveByLine(int direction, bool extend);
    void moveInLine(int direction, bool extend);
    int indexAt(const PointerEvent& event);
    void reportChange(const std::u32string& before);

    const TextGenerator& layout() { return textComponent->layout(); }
    Rect caretRect(int index);
    std::vector<Rect> rectsBetween(int start, int end);
    Rect toScreen(const Rect& inText) const;
    void showText();
    void showCursor();
    void keepInSight(const Rect& caret);
    void shiftText(Vector2 shift);

    TextEditor _editor;
    std::u32string _composition;
    std::string _textBeforeEdit;
    Vector2 _shift;
    bool _focused = false;
    bool _dragSelects = false;
    double _lastActivity = 0;
};

}  // namespace mavu
