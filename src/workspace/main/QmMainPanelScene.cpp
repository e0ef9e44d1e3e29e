/*
 * Handles the scene tools of the main panel: helper lines, handle names, angle lock, choice of
 * hand, outliner, reset and random pose. Handlers ending in _updateUI copy scene state into a
 * toggle, and their partners write the toggle's value to the scene. Line switches also go through
 * undoManager. The longer actions are routines that wait for a panel, an undo step or some time,
 * so the scene may have changed by the time they go on.
 */
#include "workspace/main/QmMainPanel.h"

#include "engine/math/Random.h"
#include "engine/widgets/controls/Toggle.h"
#include "foundation/helpers/TransformEx.h"
#include "scene/actor/QmActor.h"
#include "scene/bridge/QmConfig.h"
#include "scene/camera/QmCamera.h"
#include "scene/manipulators/QmBaseHelper.h"
#include "scene/manipulators/QmPositionCtrl.h"
#include "scene/manipulators/QmRotationCtrl.h"
#include "scene/manipulators/QmScaleCtrl.h"
#include "scene/objects/QmSceneRoot.h"
#include "workspace/browsers/QmHandPanel2.h"
#include "workspace/browsers/QmObjectPanel2.h"
#include "workspace/browsers/QmOutlinePanel2.h"
#include "workspace/browsers/QmPosePanel2.h"
#include "workspace/help/TipsBox.h"

namespace mavu {
namespace {

Ref<QmSceneRoot> scene() { return QmSceneRoot::singleton(); }

// Any other mode leaves all three gizmos as they are.
void resetGizmo(CtrlType mode) {
    if (mode == CtrlType::MainPositionCtrl) QmPositionCtrl::singleton()->reset();
    if (mode == CtrlType::MainRotationCtrl) QmRotationCtrl::singleton()->reset();
    if (mode == CtrlType::MainScaleCtrl) QmScaleCtrl::singleton()->reset();
}

}  // namespace

void QmMainPanel::on_xLinesHelper_updateUI(Ref<Toggle> t) { t->setIsOn(scene()->xlines()->activeSelf()); }

void QmMainPanel::on_yLinesHelper_updateUI(Ref<Toggle> t) { t->setIsOn(scene()->ylines()->activeSelf()); }

void QmMainPanel::on_zLinesHelper_updateUI(Ref<Toggle> t) { t->setIsOn(scene()->zlines()->activeSelf()); }

void QmMainPanel::on_xLinesHelper(Ref<Toggle> t) { switchLines("xlines", scene()->xlines(), t->isOn()); }

void QmMainPanel::on_yLinesHelper(Ref<Toggle> t) { switchLines("ylines", scene()->ylines(), t->isOn()); }

void QmMainPanel::on_zLinesHelper(Ref<Toggle> t) { switchLines("zlines", scene()->zlines(), t->isOn()); }

void QmMainPanel::switchLines(const std::string& tag, const Ref<Transform>& lines, bool on) {
    // Builds an action for later: calling showing(false) changes nothing yet, but returns a
    // function that hides the lines. That function holds its own references to the panel and the
    // lines.
    auto showing = [self = Ref(this), lines](bool shown) {
        return [=] {
            lines->setActive(shown);
            // After an undo or redo the toggles no longer match the lines, so they are told to
            // read them again.
            self->view()->find("right/content/line")->broadcast("onUpdateUI");
        };
    };
    // Must come before setActive, since it reads the old state. Turning hidden lines on records
    // false for undo and true for redo.
    undoManager->addUndo(tag, showing(lines->activeSelf()));
    lines->setActive(on);
    undoManager->addRedo(tag, showing(on));
}

void QmMainPanel::on_showHelperName(Ref<Toggle> t) {
    QmConfig::singleton()->showHelperName = t->isOn();
    // Inactive handles are included, so that one shown later already has the right text.
    for (auto& handle : scene()->getAllInChildren<QmBaseHelper>(Inactive::Include)) handle->showText(t->isOn());
}

void QmMainPanel::on_handLeft(Ref<Toggle> t) {
    // Only the toggle that goes on writes, so the other one going off cannot overwrite the choice,
    // whichever handler runs first.
    if (t->isOn()) QmHandPanel2::singleton()->handEmun = QmActor::HandEmun::Left;
}

void QmMainPanel::on_handRight(Ref<Toggle> t) {
    if (t->isOn()) QmHandPanel2::singleton()->handEmun = QmActor::HandEmun::Right;
}

void QmMainPanel::browse(const std::string& objectType) { QmObjectPanel2::singleton()->objectType = objectType; }

void QmMainPanel::on_angleLock_updateUI(Ref<Toggle> t) { t->setIsOn(scene()->angleLock); }

void QmMainPanel::on_angleLock(Ref<Toggle> t) { scene()->angleLock = t->isOn(); }

Routine QmMainPanel::on_outline() {
    auto outliner = QmOutlinePanel2::singleton();
    // Remembers that the outliner was opened from this button, and turns false when the same
    // button closes it. closeOutliner and on_face act according to it.
    outliner->_outline = !outliner->visible();
    if (outliner->visible()) {
        outliner->startOut();
        co_return;
    }
    // The page now open is waited for, so the outliner starts to come in only after it has gone.
    if (auto other = outliner->curPanel()) co_await other->Out();
    outliner->select2Visible = outliner->face = false;
    TipsBox::singleton()->show("_outline");
    co_await outliner->In();
}

void QmMainPanel::closeOutliner() {
    auto outliner = QmOutlinePanel2::singleton();
    // The fading test keeps a second way out from starting while the panel is already moving.
    if (outliner->_outline && outliner->visible() && !outliner->fading()) outliner->startOut();
}

void QmMainPanel::on_face(Ref<Toggle> t) {
    auto outliner = QmOutlinePanel2::singleton();
    if (t->isOn() && !outliner->_outline) outliner->select2Visible = outliner->face = true;
}

// Resets the most specific thing at hand: an open page, then the selected sub handle, then the
// gizmo of the selected object, and last the camera's roll.
Routine QmMainPanel::on_reset() {
    if (auto page = UIManager::singleton()->getCurPanel(pageChannel)) {
        // An open page without IReset still ends the search, so nothing behind it is reset by
        // surprise.
        if (auto resettable = page->get<IReset>()) resettable->doReset();
    } else if (auto handle = scene()->selectSubCtrl()) {
        handle->reset();
        co_await on_undateUndo();
    } else if (scene()->selectObject()) {
        resetGizmo(scene()->ctrlType());
    } else {
        TransformEx::setLocalEulerAnglesZ(QmCamera::singletonT(), 0);
        // Pictures and archives are taken from the slot.
        QmCamera::singleton()->camera2Data();
    }
}

Routine QmMainPanel::on_randomPose() {
    auto actor = scene()->curActor();
    // Works on a copy, so dropping the title rows leaves the actor's own list whole. No actor and
    // no real pose end alike, before animation mode is touched.
    auto poses = actor ? actor->poseInfos : std::vector<QmActor::PoseInfo>();
    std::erase_if(poses, [](auto& row) { return row.title; });
    if (poses.empty()) co_return;

    QmPosePanel2::setAnimationMode(true);
    // Runs on every way out, even if the routine is destroyed while it waits. By then the scene
    // root may be gone, hence the test.
    ScopeExit solveAgain([] {
        if (scene()) QmPosePanel2::setAnimationMode(false);
    });
    co_await nextFrame();
    QmPosePanel2::singleton()->playPose(poses[Random::range(0, int(poses.size()))]);
    co_await seconds(0.2f);
}

}  // namespace mavu
