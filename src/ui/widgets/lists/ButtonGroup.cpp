/*
 * Binds a set of buttons to one toggle: they take its state on creation without animation, and
 * later changes go to the `IVisible` beside the group or, if there is none, to the buttons one by
 * one.
 */
#include "ui/widgets/lists/ButtonGroup.h"

#include "engine/widgets/controls/Toggle.h"
#include "foundation/IVisible.h"
#include "foundation/NodusEx.h"

namespace mavu {

void ButtonGroup::onCreate() {
    if (!toggle) toggle = getInChildren<Toggle>();
    if (FAILED_IF(toggle == null)) return;
    toggle->onValueChanged.add(this, &ButtonGroup::onValueChangedInvoke);

    // A toggle that already has a group keeps it. Otherwise it gets the parent's, and a missing
    // one is reported without ending the setup.
    if (Ref<Transform> parent = transform()->parent(); parent && !toggle->group())
        toggle->setGroup(parent->get<ToggleGroup>());
    FAILED_IF(toggle->group() == null);

    if (buttons.empty()) collectButtons();
    failedIf(buttons.empty(), "buttons.Count <= 0");
    for (auto& button : buttons) button->setActive(toggle->isOn());
}

void ButtonGroup::collectButtons() {
    // Looks at direct children only and passes over those without a `Selectable`.
    for (auto& child : transform()->childList()) {
        if (child->siblingIndex() == 0 || child->tag() == "ButtonGroupIgnore") continue;
        if (auto button = child->get<Selectable>()) buttons.push_back(button);
    }
}

void ButtonGroup::onValueChangedInvoke(bool value) {
    if (auto animation = get<IVisible>()) return animation->setVisible(value);
    for (auto& button : buttons) UIEx::uiVisible(button, value);
}

void ButtonGroup::describe(Class<ButtonGroup>& c) {
    c.field("toggle", &ButtonGroup::toggle);
    c.field("buttons", &ButtonGroup::buttons);
}

}  // namespace mavu
