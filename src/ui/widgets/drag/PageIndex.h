#pragma once

#include "engine/core/Component.h"

namespace mavu {

class DragPosition2;
class DragPositionButton;

/// A row of dots, one child for each position of a sheet. The nearer its page, the larger and brighter a dot.
class PageIndex : public Component {
public:
    void onDrag(Ref<DragPositionButton> button);
    /// Follows the first button below the row's parent.
    void update();

    static void describe(Class<PageIndex>& c);

protected:
    void onEnable() override { update(); }
};

/// The same for a `DragPosition2`.
class PageIndex2 : public Component {
public:
    void onDrag(Ref<DragPosition2> drag);
    void update();

    static void describe(Class<PageIndex2>& c);

protected:
    void onEnable() override { update(); }
};

}  // namespace mavu
