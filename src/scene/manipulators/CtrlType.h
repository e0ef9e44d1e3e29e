#pragma once

namespace mavu {

/// What the selected item shows for moving it: one of the gizmos, or its own handles of one kind.
enum class CtrlType {
    Auto = -1,  ///< Never the scene's mode: a handle's kind has yet to choose.
    None = 0,
    MainPositionCtrl = 1,
    MainRotationCtrl = 2,
    MainScaleCtrl = 3,
    SubPositionCtrl = 10,
    SubRotationCtrl = 11,
};

}  // namespace mavu
