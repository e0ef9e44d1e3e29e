/*
 * Enabled bars join one shared roster, and room() cuts from the screen rectangle each member that
 * is active and has a RectTransform, judging its side by its width and centre.
 */
#include "drawing/engine/PaperBar.h"

#include "engine/core/Global.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/RectTransform.h"

namespace mavu {
namespace {

Global<Roster<PaperBar>> shownBars;

}  // namespace

void PaperBar::onEnable() { shownBars->join(this); }
void PaperBar::onDisable() { shownBars->leave(this); }

Rect PaperBar::room() {
    const Vector2 screen = Screen::size();
    float left = 0, right = screen.x, bottom = 0, top = screen.y;
    for (const Ref<PaperBar>& bar : shownBars->members()) {
        const auto shape = bar && bar->activeAndEnabled() ? bar->get<RectTransform>() : nullptr;
        if (!shape) continue;
        const Rect r = shape->screenRect();
        // On a 1000 by 600 screen, a bar 1000 wide from y 0 to 80 raises bottom to 80.
        if (r.width >= screen.x / 2) {
            if (r.center().y < screen.y / 2)
                bottom = std::max(bottom, r.yMax());
            else
                top = std::min(top, r.y);
        } else if (r.center().x < screen.x / 2) {
            left = std::max(left, r.xMax());
        } else {
            right = std::min(right, r.x);
        }
    }
    // Overlapping bars still leave a size of at least 1.
    return {left, bottom, std::max(right - left, 1.f), std::max(top - bottom, 1.f)};
}

}  // namespace mavu
