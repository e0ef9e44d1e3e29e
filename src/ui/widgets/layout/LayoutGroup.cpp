/*
 * Slides the children of a line from where they stand to where the layout wants them. A pass along
 * the main axis ends the running glide, then `placeInLine` sets each child at once or queues it in
 * `rects`, and `fadeE` moves the queued ones frame by frame. `placed` keeps the children of the
 * previous pass, which tells newcomers apart.
 */
#include "ui/widgets/layout/LayoutGroup.h"

#include "tween/TimeEquation.h"
#include "ui/widgets/lists/TypeListAnimation.h"

namespace mavu {

void LayoutGroup::arrange(int axis) {
    if (axis != mainAxis) return BoxLayoutGroup::arrange(axis);
    // The running glide loops over `rects`, so it must end before the list is cleared. Children
    // then start from wherever it left them.
    stopAllRoutines();
    rects.clear();
    placing.clear();
    BoxLayoutGroup::arrange(axis);
    placed.swap(placing);
    if (!rects.empty()) startRoutine(fadeE());
}

bool LayoutGroup::glides(const RectTransform& child) const {
    if (!fadeEnable || fadeTime <= 0 || !active()) return false;
    Ref<TypeListAnimation> animation = child.get<TypeListAnimation>();
    return placed.contains(&child) && (!animation || animation->moveEnable || !animation->fadingIn());
}

// Measures to the child's left or top edge: a child 40 high with pivot 0.5 at y -50 gives 50 - 20
// = 30.
float LayoutGroup::presentInset(const RectTransform& child) const {
    const Vector2 at = child.anchoredPosition(), size = child.size(), pivot = child.pivot();
    return mainAxis == 0 ? at.x - size.x * pivot.x : -at.y - size.y * (1 - pivot.y);
}

void LayoutGroup::placeInLine(RectTransform& child, float inset, float size) {
    const float present = presentInset(child);
    placing.insert(&child);
    if (present != inset && glides(child))
        rects.push_back({&child, present, inset, size});
    else
        placeChild(child, mainAxis, inset, size);
}

Routine LayoutGroup::fadeE() {
    for (float v : TimeEquation(fadeEquation).playRealtime(fadeTime)) {
        // A child may be destroyed or moved to another parent while it glides.
        for (auto& [rect, insetL, insetR, size] : rects)
            if (rect && rect->parent() == transform())
                placeChild(*rect, mainAxis, v == 1 ? insetR : lerpUnclamped(insetL, insetR, v), size);
        co_await nextFrame();
    }
    rects.clear();
}

void LayoutGroup::describe(Class<LayoutGroup>& c) {
    c.base<BoxLayoutGroup>();
    c.field("fadeEnable", &LayoutGroup::fadeEnable);
    c.field("fadeTime", &LayoutGroup::fadeTime);
    c.field("fadeEquation", &LayoutGroup::fadeEquation);
}

void ContentSizeFitter2::describe(Class<ContentSizeFitter2>& c) {
    c.base<ContentSizeFitter>();
    c.field("horizontalEdge", &ContentSizeFitter2::horizontalEdge, &ContentSizeFitter2::setHorizontalEdge);
    c.field("verticalEdge", &ContentSizeFitter2::verticalEdge, &ContentSizeFitter2::setVerticalEdge);
}

}  // namespace mavu
