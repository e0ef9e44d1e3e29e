/*
 * Folds a column of tools by animating its layout height, and lets one button act for another. The
 * group polls its header toggle each frame and writes the height that the layout then uses; the
 * proxy passes clicks to its target and copies the target's interactable state back late in each
 * frame.
 */
#include "workspace/main/ToolControls.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/layout/BoxLayoutGroup.h"
#include "engine/widgets/layout/LayoutElement.h"

namespace mavu {

void FoldingGroup::onFrame() {
    const float goal = header->isOn() ? 1 : 0;
    // An exact comparison will do, because moveTowards ends on the goal itself. A group at rest
    // therefore leaves the layout and the scroll position alone.
    if (_openness == goal) return;
    _openness = moveTowards(_openness, goal, Time::realDelta() / time);

    // Smoothstep: 0.25 becomes 0.0625 * 2.5 = 0.156, while 0 and 1 stay exact, so a folded group
    // is just as high as its header.
    const float eased = _openness * _openness * (3 - 2 * _openness);
    const float height = lerp(RectTransform::of(*header)->size().y, get<BoxLayoutGroup>()->layoutSizes(1).min, eased);
    get<LayoutElement>()->setMinHeight(height);
    get<LayoutElement>()->setPreferredHeight(height);
    get<Image>()->setColor(openColor.withAlpha(openColor.a * eased));
    auto scroll = getInParent<ScrollView>();
    scroll->scrollIntoView(rectTransform());
    // Of a group that is taller than the view, the start.
    scroll->scrollIntoView(*RectTransform::of(*header));
}

void FoldingGroup::describe(Class<FoldingGroup>& c) {
    c.base<UiComponent>();
    c.field("header", &FoldingGroup::header);
    c.field("openColor", &FoldingGroup::openColor);
    c.field("time", &FoldingGroup::time);
    c.property("openness", &FoldingGroup::openness);
}

void ButtonProxy::onCreate() {
    get<Button>()->onClick.add(this, [this] { target->onClick(); });
}

void ButtonProxy::onLateFrame() { get<Button>()->setInteractable(target->interactable()); }

void ButtonProxy::describe(Class<ButtonProxy>& c) { c.field("target", &ButtonProxy::target); }

}  // namespace mavu
