/*
 * Exposes the setter's fields and spreads a colour gradient over the graphics it gathers.
 */
#include "ui/binders/UISetter.h"

#include "engine/widgets/Graphic.h"

namespace mavu {

void UISetter::describe(Class<UISetter>& c) {
    c.field("targetParents", &UISetter::targetParents);
    c.field("childHierarchys", &UISetter::childHierarchys);
}

void GradientImagesSetter::set() {
    const auto graphics = get<Graphic>();
    // Four graphics get 0, 0.25, 0.5 and 0.75 of the way, so the last stays short of `bottom`.
    for (size_t i = 0; i < graphics.size(); ++i)
        graphics[i]->setColor(lerp(top, bottom, float(i) / float(graphics.size())));
    // Must follow get(), which puts the own transform into an empty list.
    for (auto& parent : targetParents) {
        parent->setActive(false);
        parent->setActive(true);
    }
}

void GradientImagesSetter::describe(Class<GradientImagesSetter>& c) {
    c.base<UISetter>();
    c.field("top", &GradientImagesSetter::top);
    c.field("bottom", &GradientImagesSetter::bottom);
    c.handler("set", &GradientImagesSetter::set);
}

}  // namespace mavu
