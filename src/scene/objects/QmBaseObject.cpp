/*
 * Runs the selection side of a scene item: its handles, its marker, and its visible and locked
 * flags. Creation collects the handles into subCtrls, and selecting, unselecting and temporary
 * hiding all work on that list. The marker and the handles take turns: selecting hides the marker,
 * and unselecting hides the handles and shows the marker again if the item may be picked.
 */
#include "scene/objects/QmBaseObject.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "foundation/NodusEx.h"
#include "scene/manipulators/QmBaseHelper.h"
#include "scene/manipulators/QmSelector.h"
#include "scene/objects/QmSceneRoot.h"

namespace mavu {

void QmBaseObject::onCreate() {
    for (auto& child : transform()->children())
        if (child->get<QmBaseHelper>() && child->name() != "posHelper" && child->name() != "rotHelper")
            NodusEx::destroyGO(child);
    // Inactive handles are collected too, since they are switched off while the item is not
    // selected.
    subCtrls = getAllInChildren<QmBaseHelper>(Inactive::Include);
    for (auto& handle : subCtrls) handle->init();
    if (name() != "_scene" && !find("selector")) SceneObject::create("selector", transform())->add<QmSelector>();
    // The marker has to exist by now, and it needs hiding only when selection is already off in
    // the scene.
    if (const auto root = QmSceneRoot::singleton(); root && !root->selectEnable()) showSelector();
}

void QmBaseObject::onDestroy() {
    clearMaterialMap();
    // These copies were made for this item by buildMaterialInfo and belong to it, as do those in
    // the material map.
    for (auto& material : variantMaterials) mavu::destroy(material);
}

void QmBaseObject::setOl_visible(bool value) {
    _ol_visible = value;
    setActive(value);
}

void QmBaseObject::setOl_lock(bool value) {
    _ol_lock = value;
    showSelector();
}

void QmBaseObject::setScale(Vector3 value) {
    // A value of (1, 2, 6) has the mean 3 and gives (3, 3, 3); (20, 20, 2) has the mean 14 and is
    // held at 10.
    transform()->setLocalScale(Vector3::one * clamp((value.x + value.y + value.z) / 3, 0.1f, 10));
}

Ref<QmSelector> QmBaseObject::selector() const { return find<QmSelector>("selector"); }

void QmBaseObject::showSelector() {
    if (auto marker = selector()) marker->setActive(!ol_lock() && QmSceneRoot::singleton()->selectEnable());
}

void QmBaseObject::ol_select(CtrlType mode) {
    // One pass shows the handles of the mode and hides the rest, so a change of mode needs no
    // unselect first. A handle may have been destroyed since it was collected, hence the null
    // check.
    for (auto& handle : subCtrls)
        if (handle && !ol_lock()) handle->setActive(handle->ctrlType == mode);
    if (auto marker = selector()) marker->setActive(false);
}

void QmBaseObject::ol_unselect() {
    for (auto& handle : subCtrls)
        if (handle) handle->setActive(false);
    showSelector();
}

void QmBaseObject::tempSetSubCtrlVisible(bool v, CtrlType mode, const Ref<QmBaseHelper>& without) {
    // Handles of other modes are left as they are, so showing again brings back just what was
    // hidden.
    for (auto& handle : subCtrls)
        if (handle && handle != without && handle->ctrlType == mode) handle->setActive(v);
}

void QmBaseObject::SubMaterialInfo::describe(Class<SubMaterialInfo>& c) {
    c.field("renderer", &SubMaterialInfo::renderer);
    c.field("materials", &SubMaterialInfo::materials);
}

void QmBaseObject::MaterialInfo::describe(Class<MaterialInfo>& c) {
    c.field("name", &MaterialInfo::name);
    c.field("type", &MaterialInfo::type);
    c.field("icon", &MaterialInfo::icon);
    c.field("subMaterialInfos", &MaterialInfo::subMaterialInfos);
    c.field("colors", &MaterialInfo::colors);
    c.field("title", &MaterialInfo::title);
}

void QmBaseObject::MaterialColor::describe(Class<MaterialColor>& c) {
    c.field("name", &MaterialColor::name);
    c.field("colors", &MaterialColor::colors);
}

void QmBaseObject::describe(Class<QmBaseObject>& c) {
    c.field("_ol_visible", &QmBaseObject::_ol_visible);
    c.field("_ol_lock", &QmBaseObject::_ol_lock);
    c.field("curMaterialInfoName", &QmBaseObject::curMaterialInfoName);
    c.field("materialInfos", &QmBaseObject::materialInfos);
    c.field("materialColors", &QmBaseObject::materialColors);
    c.property("ol_name", &QmBaseObject::ol_name);
    c.property("isPlaying", &QmBaseObject::isPlaying);
}

}  // namespace mavu
