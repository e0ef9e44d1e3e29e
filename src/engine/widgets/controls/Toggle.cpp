/*
 * Switching goes through setIsOn, where the group may keep the last toggle on or switch the others
 * off before the graphics and then the listeners learn of it. A group lists only toggles that are
 * enabled and active: onEnable joins, and onDisable leaves but remembers the group.
 */
#include "engine/widgets/controls/Toggle.h"

namespace mavu {
namespace {

/// The tint that turns `own` into `wanted`, alpha aside.
Color tintTowards(Color wanted, Color own) {
    Color tint = Color::white;
    // A channel of 0.5 needs a tint of 2 to reach 1; the floor avoids a division by zero.
    for (int i = 0; i < 3; ++i) tint[i] = wanted[i] / std::max(own[i], 0.01f);
    return tint;
}

}  // namespace

void Toggle::setIsOn(bool value) {
    if (_isOn == value) return;
    // Set before the group is asked: anyOn() must see the new state, or the others would refuse to
    // go off.
    _isOn = value;
    if (Ref<ToggleGroup> group = activeAndEnabled() ? _group : nullptr; group && group->enabled()) {
        // Turning off the last one is undone here, and listeners then hear true again.
        if (!group->allowSwitchOff && !group->anyOn()) _isOn = true;
        if (_isOn) group->switchOffAllBut(this);
    }
    showState();
    onValueChanged(_isOn);
}

void Toggle::setIsOnSilently(bool value) {
    _isOn = value;
    showState();
}

void Toggle::setGroup(Ref<ToggleGroup> value) {
    // Leaving first also keeps onEnable, which passes the same group, from listing the toggle
    // twice.
    if (_group) std::erase(_group->_members, Ref(this));
    _group = std::move(value);
    if (_group && activeAndEnabled()) _group->_members.emplace_back(this);
}

void Toggle::onPointerClick(PointerEvent& event) {
    if (accepts(event)) setIsOn(!_isOn);
}

void Toggle::onCreate() {
    Selectable::onCreate();
    if (_grouped && !_group) _group = getInParent<ToggleGroup>();
    showState();
}

void Toggle::onEnable() {
    Selectable::onEnable();
    setGroup(_group);
    showState();
}

void Toggle::onDisable() {
    Selectable::onDisable();
    if (_group) std::erase(_group->_members, Ref(this));
}

void Toggle::showState() {
    if (!created()) return;
    for (auto& graphic : onGraphics)
        if (graphic) graphic->setTint(Color::white.withAlpha(_isOn ? 1 : 0));
    for (auto& graphic : offGraphics)
        if (graphic) graphic->setTint(Color::white.withAlpha(_isOn ? 0 : 1));
    for (auto& graphic : litGraphics)
        if (graphic) graphic->setTint(_isOn ? tintTowards(litColor, graphic->color()) : Color::white);
}

void Toggle::describe(Class<Toggle>& c) {
    c.base<Selectable>();
    c.field("isOn", &Toggle::isOn, &Toggle::setIsOn);
    c.field("group", &Toggle::group, &Toggle::setGroup);
    c.field("onGraphics", &Toggle::onGraphics);
    c.field("offGraphics", &Toggle::offGraphics);
    c.field("litGraphics", &Toggle::litGraphics);
    c.field("litColor", &Toggle::litColor);
    c.field("grouped", &Toggle::_grouped);
}

Ref<Toggle> ToggleGroup::activeToggle() const {
    auto found = std::ranges::find_if(_members, [](auto& toggle) { return toggle && toggle->isOn(); });
    return found == _members.end() ? nullptr : *found;
}

void ToggleGroup::setAllOff() {
    // Otherwise the last toggle would turn itself on again.
    const bool allowed = std::exchange(allowSwitchOff, true);
    switchOffAllBut(nullptr);
    allowSwitchOff = allowed;
}

void ToggleGroup::switchOffAllBut(const Toggle* kept) {
    // A copy, since listeners may enable, disable or regroup toggles and so change the members.
    for (auto& toggle : std::vector(_members))
        if (toggle && toggle.get() != kept) toggle->setIsOn(false);
}

void ToggleGroup::describe(Class<ToggleGroup>& c) { c.field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

}  // namespace mavu
