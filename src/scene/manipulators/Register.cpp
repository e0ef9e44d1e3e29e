/*
 * Registers the component classes of the manipulators in one function, the handle sprite and the
 * helpers in the first call and the three controllers in the second.
 */
#include "scene/manipulators/Register.h"

#include "scene/manipulators/HandleSprite.h"
#include "scene/manipulators/QmPositionCtrl.h"
#include "scene/manipulators/QmPositionHelper.h"
#include "scene/manipulators/QmRotationCtrl.h"
#include "scene/manipulators/QmRotationHelper.h"
#include "scene/manipulators/QmScaleCtrl.h"

namespace mavu {

void registerManipulators() {
    registerClasses<HandleSprite, QmPositionHelper, QmRotationHelper, QmRotationSideHelper>();
    registerClasses<QmPositionCtrl, QmRotationCtrl, QmScaleCtrl>();
}

}  // namespace mavu
