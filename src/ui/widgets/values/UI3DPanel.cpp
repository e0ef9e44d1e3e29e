/*
 * Switches the view children and tells the object, in an order that depends on the direction.
 */
#include "ui/widgets/values/UI3DPanel.h"

#include "engine/core/Strings.h"

namespace mavu {

void UI3DPanel::setVisible(bool value) {
    FAILED_IF(vVisible == value);
    panelVisible(vVisible = value);
}

void UI3DPanel::panelVisible(bool v) {
    // The views are switched on before the message and off after it, so receivers can still work
    // with them.
    if (v) viewVisible(true);
    send("onPanelVisible", v);
    if (!v) viewVisible(false);
}

void UI3DPanel::viewVisible(bool v) {
    for (auto& child : transform()->children())
        if (contains(child->name(), "view")) child->setActive(v);
}

void UI3DPanel::describe(Class<UI3DPanel>& c) { c.field("vVisible", &UI3DPanel::vVisible); }

}  // namespace mavu
