#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/controls/ScrollView.h"

namespace mavu {

/// Shows a mark at each end of a scrolling list past which more of it lies, so that a row cut off by the edge of the
/// window says that it goes on.
class ScrollEdges : public Component {
public:
    Ref<ScrollView> view;
    Ref<SceneObject> start, end;  ///< At the left or top, and at the right or bottom.
    float least = 16;             ///< Units hidden past an end that do not count, as the list's own padding.

    static void describe(Class<ScrollEdges>& c);

protected:
    void onLateFrame() override;
};

}  // namespace mavu
