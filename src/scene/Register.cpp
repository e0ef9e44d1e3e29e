/*
 * Registers the scene's classes with the engine through one call. `registerScene` first runs the
 * separate registrations for actors and for manipulators, then names its own classes in groups:
 * objects, behaviours, cameras, lights and text, sky, and various helpers. It keeps no state and
 * has no check of its own for a second call. A new scene class is added by including its header
 * and naming it in one of these lists, while actor and manipulator classes have their own
 * functions.
 */
#include "scene/Register.h"

#include "scene/actor/Register.h"
#include "scene/archive/QmNodeArchive.h"
#include "scene/bridge/QmConfig.h"
#include "scene/bridge/QmLinker.h"
#include "scene/bridge/QmZk2m.h"
#include "scene/camera/QmCamera.h"
#include "scene/camera/QmCameraC.h"
#include "scene/camera/QmCustomSafeFrame.h"
#include "scene/camera/QmScreenshotCamera.h"
#include "scene/camera/QmVRCamera.h"
#include "scene/manipulators/QmPhysicsRaycaster.h"
#include "scene/manipulators/QmSelector.h"
#include "scene/manipulators/Register.h"
#include "scene/objects/Description.h"
#include "scene/objects/QmLight.h"
#include "scene/objects/QmMaterialData.h"
#include "scene/objects/QmObject.h"
#include "scene/objects/QmObjectData.h"
#include "scene/objects/QmObjectDataCSVFile.h"
#include "scene/objects/QmOutlineSubObject.h"
#include "scene/objects/QmSceneRoot.h"
#include "scene/objects/QmTextObject.h"
#include "scene/objects/SceneBehaviours.h"
#include "scene/sky/QmSky.h"
#include "scene/sky/QmSkyObject.h"

namespace mavu {

void registerScene() {
    registerActor();
    registerManipulators();
    registerClasses<QmObjectData, QmObjectDataCSVFile, QmObject, Description, DescriptionConfig>();
    registerClasses<Face2Camera, Follow2Target, QmTrail, QmCoordinate>();
    registerClasses<QmApp, QmZk2m>();
    registerClasses<QmCamera, QmCameraC, QmScreenshotCamera, QmVRCamera, QmSafeFrame_bk, QmCustomSafeFrame>();
    registerClasses<QmLight, QmTextObject>();
    registerClasses<QmSky, QmSkyObject>();
    registerClasses<QmLinker, QmConfig, QmHideModel, QmSceneRoot, QmLinesHelper, QmMaterialData>();
    registerClasses<QmOutlineSubObject, QmNodeArchive, QmSelector, QmPhysicsRaycaster>();
}

}  // namespace mavu
