/*
 * Shows a cooldown as the image's fill, which onPlay lowers from full to empty frame by frame.
 */
#include "ui/widgets/values/CoolDown.h"

#include "engine/widgets/Image.h"

namespace mavu {

void CoolDown::onCreate() {
    if (!cdImage) cdImage = find<Image>("cd");
    if (!cdImage) cdImage = get<Image>();
    if (!FAILED_IF(cdImage == null)) cdImage->setFillAmount(0);
}

Routine CoolDown::onPlay(float time) {
    if (FAILED_IF(cdImage == null)) co_return;
    for (float remaining = time; remaining > 0;) {
        // With a time of 2 and frames of 0.5 the fill goes 1, 0.75, 0.5, 0.25. A time of 0 skips
        // the loop and so this division.
        cdImage->setFillAmount(remaining / time);
        remaining -= Time::delta();
        co_await nextFrame();
    }
    cdImage->setFillAmount(0);
}

void CoolDown::describe(Class<CoolDown>& c) { c.field("cdImage", &CoolDown::cdImage); }

}  // namespace mavu
