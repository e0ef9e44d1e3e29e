/*
 * Enters drawables in the shared roster and removes them; repeated calls change nothing, so none
 * stands twice.
 */
#include "engine/render/Drawable.h"

#include "engine/render/pipeline/Rosters.h"

namespace mavu {

void Drawable::setDrawn(bool drawn) {
    if (std::exchange(drawn_, drawn) == drawn) return;
    if (drawn)
        rosters->drawables.push_back(this);
    else
        std::erase(rosters->drawables, this);
}

}  // namespace mavu
