// Makes props, skies and bubbles.

#include "engine/packages/Package.h"
#include "engine/render/Sprite.h"
#include "foundation/NodusEx.h"
#include "scene/Services.h"
#include "scene/actor/QmActor.h"
#include "scene/camera/QmCamera.h"
#include "scene/objects/QmObject.h"
#include "scene/objects/QmObjectData.h"
#include "scene/objects/QmSceneRoot.h"
#include "scene/objects/QmTextObject.h"
#include "scene/sky/QmSkyObject.h"

namespace mavu {

namespace {

/// A prop whose place is gone goes under the object root, where it can still be listed, saved and deleted.
Ref<Transform> parentFor(const std::string& hierarchy) {
    const auto root = QmSceneRoot::singleton();
    if (hierarchy.empty()) return root->objectRoot();
    const size_t slash = hierarchy.rfind('/');
    const std::string path = hierarchy.substr(0, slash == std::string::npos ? 0 : slash);
    const Ref<Transform> parent = root->find(path);
    return FAILED_IF(parent == null, path) ? root->objectRoot() : parent;
}

/// Gives a prop or a sky what the outliner shows of it.
template <class Item>
void label(Item& item, const QmAssetInfo& assetInfo) {
    if (item.objName.empty()) item.objName = assetInfo.name;
    if (item.tagName.empty()) item.tagName = assetInfo.assetBundleInfo->typeName();
    if (const auto icon = assetInfo.assetBundle()->load<Sprite>(assetInfo.storedIconPath())) {
        icon->pivot = Vector2::zero;
        item._ol_icon = icon;
    }
}

}  // namespace

Ref<Transform> QmApp::createObject(const std::string& hierarchy, const QmAssetInfo& assetInfo) {
    const Ref<Package> package = assetInfo.assetBundle();
    if (failedIf(!package, "objectInfo.assetBundle == null  objectInfo.packName=", assetInfo.name)) return nullptr;
    const auto prefab = package->load<SceneObject>(assetInfo.prefabAssetPath());
    if (failedIf(!prefab || !prefab->get<QmBaseObject>(), "prefab == null  name=", assetInfo.name,
                 "  assetBundle=", package, "  prefabAssetpath=", assetInfo.prefabAssetPath()))
        return nullptr;

    // It is made where it is sure to be active, and so comes to life also when the actor that carries it is hidden.
    const Ref<Transform> parent = parentFor(hierarchy);
    const auto object = NodusEx::instantiateEx(prefab, QmSceneRoot::singleton()->objectRoot(), false);
    object->send("onAssetInfo", assetInfo, Receiver::Required);
    object->transform()->setParent(parent, Keep::Local);
    if (!hierarchy.empty()) object->setName(hierarchy.substr(hierarchy.rfind('/') + 1));

    if (const auto prop = object->get<QmObject>()) {
        prop->_onBindSwich();
        label(*prop, assetInfo);
    } else if (const auto sky = object->get<QmSkyObject>()) {
        label(*sky, assetInfo);
    }
    return object->transform();
}

Ref<Transform> QmApp::createTextObject(const std::string& objectName) {
    const Ref<Transform> textPrefab = workspace().textPrefab();
    if (FAILED_IF(textPrefab == null)) return nullptr;
    const auto bubble = NodusEx::instantiateEx(textPrefab, QmSceneRoot::singleton()->objectRoot(), false);
    bubble->setName(objectName);
    return bubble->transform();
}

Ref<Transform> QmApp::createTextObject(const std::string& objectName, const QmTextInfo& info) {
    const Ref<Transform> bubble = createTextObject(objectName);
    if (!bubble) return nullptr;
    bubble->get<QmTextObject>()->init(info.icon, info.text);
    bubble->setPosition(QmCamera::singletonT()->position());
    return bubble;
}

void QmApp::bindSwich() {
    for (auto& actor : QmSceneRoot::singleton()->getVisibleActors()) actor->send("onBindSwich");
}

}  // namespace mavu
