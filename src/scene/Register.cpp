#include "scene/Register.h"

#include "scene/actor/Register.h"
#include "scene/archive/QmNodeArchive.h"
#include "scene/bridge/QmConfig.h"
#include "scene/bridge/QmLinker.h"
#include "scene/bridge/QmZk2m.h"
#include "scene/manipulators/QmPhysicsRaycaster.h"
#include "scene/manipulators/QmSelector.h"
#include "scene/manipulators/Register.h"
#include "scene/objects/QmMaterialData.h"
#include "scene/objects/QmOutlineSubObject.h"
#include "scene/objects/QmSceneRoot.h"

namespace mavu {

void registerScene() {
    registerActor();
    registerManipulators();
    registerClasses<QmApp, QmZk2m>();
    registerClasses<QmLinker, QmConfig, QmHideModel, QmSceneRoot, QmLinesHelper, QmMaterialData>();
    registerClasses<QmOutlineSubObject, QmNodeArchive, QmSelector, QmPhysicsRaycaster>();
}

}  // namespace mavu
