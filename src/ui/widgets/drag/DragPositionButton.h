#pragma once

#include "engine/widgets/events/Handlers.h"
#include "tween/Equations.h"
#include "ui/widgets/drag/Snapping.h"

namespace mavu {

/// The grip of a sliding sheet: it drags the sheet along one axis and lets it glide to one of its positions.
///
/// The handler is sent "onBeginDrag" and "onEndDrag", which it must answer, and "onDrag" and "onPointerUp", all with
/// the button as argument.
class DragPositionButton : public UiComponent,
                           public PagedList,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IPointerClickHandler {
public:
    enum class Axis { Horizontal, Vertical };
    using PagedList::add;

    Ref<RectTransform> rootPanel;  ///< The sheet; the button's parent unless set.
    Axis axis = Axis::Horizontal;
    /// Anchored positions of the sheet. If the one that it starts at is 0, that becomes where the sheet was put.
    std::vector<float> positions;
    Ref<Component> handler;
    bool vDraging = false;
    float fadeTime = 0.75f;  ///< Real seconds of a glide.
    Equations::Enum fadeEquation = Equations::Enum::outCubic;
    int vPositionIndex = 0;  ///< Where the sheet rests or is gliding to.
    bool click2Move = false;

    /// The row of page dots.
    Ref<Component> pageIndex() const { return _pageIndex; }
    void setPageIndex(Ref<Component> dots);
    bool freePosition() const { return positions.empty(); }
    float rootPanelAnchoredPosition() const { return rootPanel ? rootPanel->anchoredPosition()[int(axis)] : 0; }

    /// Jumps there and tells nobody. An index past the end means 0, as it does for `move`.
    void set(int index);
    /// Jumps there as if a drag had ended.
    void setPosition(int index);
    void move(int index);
    /// With `click2Move`, goes on to the next position.
    void onPointerClick();

    void addCurPosition() { positions.push_back(rootPanelAnchoredPosition()); }
    void addPositionByResolution();
    void printAnchoredPosition3D();

    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;
    void onPointerClick(PointerEvent&) override { onPointerClick(); }

    static void describe(Class<DragPositionButton>& c);

protected:
    void onCreate() override;
    void onStart() override;

    float delta = 0;  ///< Pixels that the pointer has gone in this drag.

private:
    Routine moveE(int index);
    Routine releaseE();
    Routine glideE(int index);
    Routine reenableE();
    bool aimAt(int index);
    void place(float position);
    void tellHandler(std::string_view message, Receiver receiver);
    void tellDots();
    void tellMoved();
    std::vector<Ref<DragPositionButton>> siblings() const;

    Ref<Component> _pageIndex;
    float rootPanelOffset = 0;  ///< From the pointer to the sheet, in world units.
};

}  // namespace mavu
