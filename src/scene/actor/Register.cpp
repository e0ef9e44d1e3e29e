/*
 * Hands the component classes of the actor folder to `registerClasses` in two batches; a new
 * component needs its header above and a place in one of the two lists.
 */
#include "scene/actor/Register.h"

#include "scene/actor/QmActor.h"
#include "scene/actor/QmActorItem.h"
#include "scene/actor/QmActor_ch_001_rig_onBindSwich.h"
#include "scene/actor/QmAimIKTarget.h"
#include "scene/actor/QmHandIcon.h"
#include "scene/actor/QmIKChain.h"
#include "scene/actor/QmIKEffector.h"
#include "scene/actor/QmTransformLater.h"
#include "scene/actor/WobbletEx.h"

namespace mavu {

void registerActor() {
    registerClasses<QmActor, QmActorItem, QmHandIcon, WobbletEx, QmActor_ch_001_rig_onBindSwich>();
    registerClasses<QmIKEffector, QmIKGroup, QmIKChain, QmTransformLater, QmAimIKTarget>();
}

}  // namespace mavu
