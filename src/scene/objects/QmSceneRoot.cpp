/*
 * Holds the scene's selection, edit mode, open model and sky, and answers queries by searching the
 * object tree afresh, so no list of actors or props has to be kept in step. A selection change
 * runs through unselect, announceSelection and setCtrlType in that order: the old item lets go,
 * outline and panels follow the new one, then the item and the gizmos take up the current mode.
 * setSelectObject records undo and redo around that path; the recorded steps replay through
 * set__selectObject, which records nothing.
 */
#include "scene/objects/QmSceneRoot.h"

#include "engine/animation/FullBodyBipedIK.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/effects/Highlighter.h"
#include "engine/render/effects/ReflectionProbe.h"
#include "foundation/NodusEx.h"
#include "foundation/undo/QmUndoManager.h"
#include "scene/Services.h"
#include "scene/actor/QmActor.h"
#include "scene/actor/QmTransformLater.h"
#include "scene/archive/QmNodeArchive.h"
#include "scene/camera/QmCamera.h"
#include "scene/camera/QmVRCamera.h"
#include "scene/manipulators/QmBaseHelper.h"
#include "scene/manipulators/QmPositionCtrl.h"
#include "scene/manipulators/QmRotationCtrl.h"
#include "scene/manipulators/QmScaleCtrl.h"
#include "scene/manipulators/QmSelector.h"
#include "scene/objects/QmLight.h"
#include "scene/objects/QmObject.h"
#include "scene/objects/QmOutlineSubObject.h"
#include "scene/sky/QmSkyObject.h"
#include "ui/panels/UIManager.h"

namespace mavu {

namespace {

/// An item may have lost itself or one of its parts; the selection must change all the same.
template <class Action>
void tolerantly(const Ref<IOutlineObject>& item, Action action) {
    try {
        // A plain null is skipped in silence. A destroyed item still gets dereferenced, and the
        // DeadReference this raises is logged below instead of stopping the selection change.
        if (item || item.destroyed()) action(*item);
    } catch (const DeadReference&) {
        // The second text is for an item that is itself alive but met a dead part inside the
        // action.
        Log::warning(item.destroyed() ? "试图使用已经被销毁的对象" : "试图使用已经为空的对象");
    }
}

template <class T>
std::vector<Ref<T>> visibleOf(std::vector<Ref<T>> items, bool unlockedOnly) {
    std::erase_if(items, [=](const Ref<T>& item) { return !item->_ol_visible || (unlockedOnly && item->ol_lock()); });
    return items;
}

Ref<QmActor> firstOf(const std::vector<Ref<QmActor>>& actors) { return actors.empty() ? nullptr : actors.front(); }

}  // namespace

void QmSceneRoot::onCreate() {
    registerSingleton();
    showLines(true, false, false);
    find("linesHelper")->add<QmLinesArchive>();
    // Whatever skybox is set at this moment becomes the one resetSkyObject puts back, so this has
    // to run before a sky object replaces it.
    defaultSkyMaterial = RenderSettings::current().skybox;
}

void QmSceneRoot::onStart() {
    showGizmo(CtrlType::None);
    setActive(actorRoot != null);
}

void QmSceneRoot::onFrame() {
    // The flag is cleared before the update, so a request raised during it is served in the next
    // frame. Several requests within one frame cost a single update.
    if (std::exchange(_updateAllHelpers, false)) update();
}

void QmSceneRoot::update() {
    for (auto& marker : getAllInChildren<IUpdateByCamera>())
        if (marker) marker->onUpdateByCamera();
}

void QmSceneRoot::showLines(bool x, bool y, bool z) {
    xlines()->setActive(x);
    ylines()->setActive(y);
    zlines()->setActive(z);
}

void QmSceneRoot::setSelectObject(Ref<IOutlineObject> value) {
    unselect();
    // Has to precede announceSelection, which overwrites _selectObject: the undo step needs the
    // old item.
    addUndo(_selectObject);
    announceSelection(value);
    addRedo(value);
    setCtrlType(_ctrlType);
}

void QmSceneRoot::set__selectObject(Ref<IOutlineObject> value) {
    unselect();
    announceSelection(value);
    setCtrlType(_ctrlType);
}

void QmSceneRoot::unselect() {
    tolerantly(_selectObject, [](IOutlineObject& item) { item.ol_unselect(); });
}

void QmSceneRoot::announceSelection(Ref<IOutlineObject> value) {
    _selectObject = std::move(value);
    // The old outline goes first, so that an item selected again does not carry two.
    mavu::destroyNow(outline);
    // An outline would hide a brow or a mouth.
    const auto part = _selectObject.as<QmOutlineSubObject>();
    if (_selectObject && !(part && part->face)) outline = _selectObject.as<Component>()->add<Highlighter>();
    // Panels hear of an empty selection too, and before setCtrlType has called ol_select on the
    // new item.
    if (auto manager = UIManager::singleton()) manager->broadcastMessageToAllPanels("onSelectObject");
}

void QmSceneRoot::addUndo(const Ref<IOutlineObject>& so) {
    if (auto history = workspace().undoManager())
        history->addUndo("selectObject", [self = Ref(this), so] {
            // Undoing a selection that was made from nothing leaves it in place. A destroyed item
            // passes the test, and tolerantly logs it.
            if (so || so.destroyed()) self->set__selectObject(so);
        });
}

void QmSceneRoot::addRedo(const Ref<IOutlineObject>& so) {
    // There is no test for null as in addUndo, because redoing a deselection has to clear the
    // selection.
    if (auto history = workspace().undoManager())
        history->addRedo("selectObject", [self = Ref(this), so] { self->set__selectObject(so); });
}

// The mode is kept even if the item cannot use it, and the gizmos are hidden before the first
// return, so a hidden, locked or missing item leaves none on screen. A hidden item is not told of
// the mode; a visible locked one gets ol_select but no gizmo.
void QmSceneRoot::setCtrlType(CtrlType value) {
    _ctrlType = value;
    showGizmo(CtrlType::None);
    if (_selectObject && !_selectObject->ol_visible()) return;
    tolerantly(_selectObject, [value](IOutlineObject& item) { item.ol_select(value); });

    auto item = _selectObject.as<QmBaseObject>();
    if (!item || item->ol_lock()) return;
    auto gizmoRoot = QmPositionCtrl::singletonT()->parent();
    gizmoRoot->setPosition(item->transform()->position());
    gizmoRoot->setRotation(item->transform()->rotation());
    showGizmo(value);
}

// The gizmos exclude one another. A mode that matches none of them, such as None or
// SubPositionCtrl, turns all three off.
void QmSceneRoot::showGizmo(CtrlType mode) {
    QmPositionCtrl::singletonGO()->setActive(mode == CtrlType::MainPositionCtrl);
    QmRotationCtrl::singletonGO()->setActive(mode == CtrlType::MainRotationCtrl);
    QmScaleCtrl::singletonGO()->setActive(mode == CtrlType::MainScaleCtrl);
}

void QmSceneRoot::setSelectEnable(bool value) {
    _selectEnable = value;
    // Inactive markers are included, or those switched off by an earlier call could not be found
    // and switched on again.
    for (auto& marker : getAllInChildren<QmSelector>(Inactive::Include)) {
        auto item = marker->getInParent<IOutlineObject>();
        marker->setActive(value && item && !item->ol_lock());
        workspace().showSceneTips(!value);
    }
    // update reaches active markers only, so those just switched on have to catch up with the
    // camera here.
    if (value) update();
}

void QmSceneRoot::setSelectSubCtrl(Ref<QmBaseHelper> value) {
    if (_selectSubCtrl && _selectSubCtrl == value) {
        if (auto rig = QmCamera::singleton()) rig->lookAt.doLookAt();
        return;
    }
    // _selectSubCtrl is already empty while the old handle runs unselectState, so code called from
    // there finds no handle selected.
    if (auto before = std::exchange(_selectSubCtrl, nullptr)) before->unselectState();
    _selectSubCtrl = value;
    if (!value) return;
    value->selectState();
    if (auto rig = QmCamera::singleton()) rig->selectTarget();
}

void QmSceneRoot::tempSetSubCtrlVisible(bool v, const Ref<QmBaseHelper>& without) {
    if (auto item = _selectObject.as<QmBaseObject>()) item->tempSetSubCtrlVisible(v, _ctrlType, without);
}

Routine QmSceneRoot::clear() {
    // The frames let what goes settle. An empty scene, as at the start, has nothing that could.
    const bool empty = !actorRoot && objectRoot()->childCount() == 0;
    if (!empty) co_await nextFrame();
    // Sent while the model and the props still exist, so that they can respond before they are
    // destroyed.
    broadcast("onReset");
    if (!empty) co_await nextFrame();
    if (auto rig = QmCamera::singleton()) rig->clear();
    if (actorRoot) NodusEx::destroyGO(actorRoot);
    actorRoot = nullptr;
    NodusEx::destroyChildrenGO(objectRoot());
    // Set directly: no undo entry, no ol_unselect and no message to the panels, unlike
    // setSelectObject(nullptr) in clearObjects.
    _selectObject = nullptr;
    angleLock = true;
    _ctrlType = CtrlType::SubPositionCtrl;
}

void QmSceneRoot::clearObjects() {
    // With a "_scene" package, or with no model open, the props stay. Otherwise the search starts
    // at this object's parent, so active props outside objectRoot go as well, unless they are
    // marked inScene.
    if (actorRoot && actorRoot->name() != "_scene") {
        NodusEx::destroyChildrenGO(objectRoot());
        for (auto& prop : transform()->parent()->getAllInChildren<QmObject>())
            if (!prop->inScene) NodusEx::destroyGO(prop);
    }
    setSkyObject(nullptr);
    setSelectObject(nullptr);
    showLines(true, false, false);
}

Ref<QmLight> QmSceneRoot::lightA() const { return find<QmLight>("sky/light A"); }

Ref<QmLight> QmSceneRoot::lightB() const { return find<QmLight>("sky/light B"); }

Ref<QmLight> QmSceneRoot::lightC() const { return find<QmLight>("sky/light C"); }

Ref<QmVRCamera> QmSceneRoot::vrCamera() const { return find<QmVRCamera>("vrCamera"); }

// The sky shown now is destroyed whatever value is. To change the sky and let the old one live on,
// use showSkyObject.
void QmSceneRoot::setSkyObject(Ref<QmSkyObject> value) {
    if (_skyObject) NodusEx::destroyGO(_skyObject);
    showSkyObject(std::move(value));
}

void QmSceneRoot::showSkyObject(Ref<QmSkyObject> value) {
    _skyObject = std::move(value);
    if (_skyObject)
        _skyObject->active();
    else
        resetSkyObject();
    updateReflection();
}

// Swaps the material only and does not render the probe, so callers follow it with
// updateReflection.
void QmSceneRoot::resetSkyObject() { RenderSettings::current().skybox = defaultSkyMaterial; }

void QmSceneRoot::updateReflection() {
    if (auto probe = find<ReflectionProbe>("Reflection Probe")) probe->renderProbe();
}

std::vector<Ref<QmActor>> QmSceneRoot::actors() const { return getAllInChildren<QmActor>(Inactive::Include); }

int QmSceneRoot::actorCount() const { return int(actors().size()); }

// Ignores visibility and locks: with a hidden actor first and a visible, unlocked one second, this
// returns the first and curActor the second.
Ref<QmActor> QmSceneRoot::firstActor() const { return getInChildren<QmActor>(Inactive::Include); }

std::vector<Ref<QmActor>> QmSceneRoot::getVisibleActors() const { return visibleOf(actors(), false); }

std::vector<Ref<QmActor>> QmSceneRoot::getVisibleUnlockActors() const { return visibleOf(actors(), true); }

Ref<QmActor> QmSceneRoot::curActor() const { return firstOf(getVisibleUnlockActors()); }

std::vector<Ref<QmBaseObject>> QmSceneRoot::objects() const {
    auto items = getAllInChildren<QmBaseObject>(Inactive::Include);
    std::erase_if(items, [](const Ref<QmBaseObject>& item) { return item.as<QmActor>() != null; });
    return items;
}

std::vector<Ref<QmBaseObject>> QmSceneRoot::getVisibleUnlockObjects() const { return visibleOf(objects(), true); }

std::vector<Ref<IOutlineObject>> QmSceneRoot::outlineObjects() const {
    return getAllInChildren<IOutlineObject>(Inactive::Include);
}

std::vector<Ref<QmOutlineSubObject>> QmSceneRoot::outlineSubObject() const {
    return getAllInChildren<QmOutlineSubObject>(Inactive::Include);
}

std::vector<Ref<QmSelector>> QmSceneRoot::selectors() const { return getAllInChildren<QmSelector>(); }

template <class T>
void QmSceneRoot::enableBelowActor(bool value) {
    // Inactive parts are included, so an actor that is hidden now has the setting when it is
    // shown.
    if (actorRoot)
        for (auto& part : actorRoot->getAllInChildren<T>(Inactive::Include)) part->setEnabled(value);
}

void QmSceneRoot::setFullBodyBipedIKs_Enable(bool value) { enableBelowActor<FullBodyBipedIK>(value); }

void QmSceneRoot::setTransformLaters_Enable(bool value) { enableBelowActor<QmTransformLater>(value); }

void QmSceneRoot::describe(Class<QmSceneRoot>& c) {
    c.base<TSingleton>();
    c.field("_selectEnable", &QmSceneRoot::_selectEnable);
    c.field("angleLock", &QmSceneRoot::angleLock);
    c.property("actorRoot", &QmSceneRoot::actorRoot);
    c.property("skyObject", &QmSceneRoot::skyObject);
    c.property("actorCount", &QmSceneRoot::actorCount);
    c.property("selectObject", &QmSceneRoot::selectObject, &QmSceneRoot::setSelectObject);
    c.property("__selectObject", &QmSceneRoot::selectObject, &QmSceneRoot::set__selectObject);
    c.property("ctrlType", &QmSceneRoot::ctrlType);
    c.property("selectEnable", &QmSceneRoot::selectEnable);
    c.property("selectSubCtrl", &QmSceneRoot::selectSubCtrl);
}

void QmLinesHelper::build() {
    for (int i = 0; auto& line : transform()->childList()) {
        line->setName(toText(i));
        // x and y stay, and i rises only after its use here: with an offset of 0.5 the lines "0",
        // "1" and "2" lie at z = 0, 0.5 and 1. Running it again gives the same layout.
        line->setLocalPosition(Vector3(line->localPosition().xy(), offset * float(i++)));
    }
}

void QmLinesHelper::describe(Class<QmLinesHelper>& c) {
    c.field("offset", &QmLinesHelper::offset);
    c.handler("build", &QmLinesHelper::build);
}

}  // namespace mavu
