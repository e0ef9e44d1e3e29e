/*
 * Scales and fades a row of dots by how far each one's page is from the current position. Both
 * components share one drawing function and differ in the widget they read. They are redrawn by
 * the "onDrag" message while the widget moves, and on enabling from the first widget found under
 * the row's parent.
 */
#include "ui/widgets/drag/PageIndex.h"

#include "engine/widgets/Image.h"
#include "ui/widgets/drag/DragPosition.h"
#include "ui/widgets/drag/DragPositionButton.h"

namespace mavu {
namespace {

constexpr float farDot = 0.4f;

void showDots(const Transform& row, std::span<const float> positions, float p) {
    const float spacing = positions.size() < 2 ? 0 : std::abs(positions[0] - positions[1]);
    if (spacing == 0) return;
    for (int i = 0; i < std::min(int(positions.size()), row.childCount()); ++i) {
        // With positions 0 and -1080 and the sheet at -270, the first dot is a quarter page away
        // and gets 0.85, the second gets 0.55. The first gap serves as the measure for all, so
        // positions should be evenly spaced.
        const float f = lerp(1, farDot, std::abs(positions[i] - p) / spacing);
        row.child(i)->setLocalScale(Vector3::one * f);
        if (auto image = row.child(i)->getInChildren<Image>()) image->setColor(Color::white.withAlpha(f));
    }
}

template <class T>
Ref<T> firstBeside(const Component& row) {
    Ref<Transform> parent = row.transform()->parent();
    return parent ? parent->getInChildren<T>() : nullptr;
}

}  // namespace

void PageIndex::onDrag(Ref<DragPositionButton> button) {
    if (button) showDots(*transform(), button->positions, button->rootPanelAnchoredPosition());
}

void PageIndex2::onDrag(Ref<DragPosition2> drag) {
    if (drag) showDots(*transform(), drag->positions, drag->getLockPosition());
}

void PageIndex::update() { onDrag(firstBeside<DragPositionButton>(*this)); }
void PageIndex2::update() { onDrag(firstBeside<DragPosition2>(*this)); }
// The widgets send "onDrag" by name, so the handler has to be registered under exactly that name.
void PageIndex::describe(Class<PageIndex>& c) { c.handler("onDrag", &PageIndex::onDrag); }
void PageIndex2::describe(Class<PageIndex2>& c) { c.handler("onDrag", &PageIndex2::onDrag); }

}  // namespace mavu
