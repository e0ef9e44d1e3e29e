/*
 * Matches buttons to callers by the order of the calls in a frame. button() notes the label and
 * answers from the last click; onLateFrame then makes, names and shows as many buttons as were
 * asked for, and clears both for the next frame.
 */
#include "engine/widgets/controls/OverlayButtons.h"

#include "engine/core/Global.h"
#include "engine/core/SceneData.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"

namespace mavu {
namespace {
Global<Ref<OverlayButtons>> current;
}

bool OverlayButtons::button(const std::string& label) {
    if (!*current) *current = SceneData::parse("use: overlayButtons")->get<OverlayButtons>();
    OverlayButtons& overlay = **current;
    const size_t index = overlay._asked.size();
    overlay._asked.push_back(label);
    // The name check rejects a click when the order has changed: if "stop" was clicked at 1 and
    // "quit" now asks second, the answer is false.
    return overlay._clicked == index && overlay._buttons[index]->name() == label;
}

Ref<SceneObject> OverlayButtons::makeButton(size_t index) {
    auto button = mold->clone(mold->transform()->parent());
    // Buttons are never removed from the list, so the captured index stays right.
    button->get<Button>()->onClick.add(this, [this, index] { _clicked = index; });
    return button;
}

void OverlayButtons::onLateFrame() {
    while (_buttons.size() < _asked.size()) _buttons.push_back(makeButton(_buttons.size()));
    for (size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i]->setActive(i < _asked.size());
        if (i >= _asked.size()) continue;
        _buttons[i]->setName(_asked[i]);
        _buttons[i]->getInChildren<Text>()->setText(_asked[i]);
    }
    _asked.clear();
    _clicked.reset();
}

void OverlayButtons::describe(Class<OverlayButtons>& c) { c.field("mold", &OverlayButtons::mold); }

}  // namespace mavu
