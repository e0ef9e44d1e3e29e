/*
 * Registers the element's settings by name, each with its getter and setter. The setters go
 * through `setProperty`, so a changed value asks for a rebuild when the component is active, and
 * an equal one does nothing.
 */
#include "engine/widgets/layout/LayoutElement.h"

namespace mavu {

void LayoutElement::describe(Class<LayoutElement>& c) {
    c.base<LayoutComponent>();
    c.field("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::setIgnoreLayout);
    c.field("minWidth", &LayoutElement::minWidth, &LayoutElement::setMinWidth);
    c.field("minHeight", &LayoutElement::minHeight, &LayoutElement::setMinHeight);
    c.field("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::setPreferredWidth);
    c.field("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::setPreferredHeight);
    c.field("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::setFlexibleWidth);
    c.field("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::setFlexibleHeight);
}

}  // namespace mavu
