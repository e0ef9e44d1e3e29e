/*
 * Forwards the scene's requests to the singletons of the screens, so that the scene needs no
 * knowledge of them. Nothing is stored here: each call looks its screen up anew. Calls that reach
 * into a screen need it to exist by then; materialSetLook alone copes without one.
 */
#include "workspace/SceneServices.h"

#include "ui/panels/UIPanel.h"
#include "workspace/browsers/QmHandPanel2.h"
#include "workspace/browsers/QmMaterialPanel2.h"
#include "workspace/browsers/QmOutlinePanel2.h"
#include "workspace/files/QmArchivePanel2.h"
#include "workspace/files/QmExportPanel.h"
#include "workspace/files/QmWaterMark.h"
#include "workspace/help/TipsBox.h"
#include "workspace/help/TipsBubbles.h"
#include "workspace/main/QmMainPanel.h"
#include "workspace/panels/QmTextPanel.h"

namespace mavu {

Ref<UIPanel> SceneServices::mainPanel() { return QmMainPanel::singletonPanel(); }

Ref<QmUndoManager> SceneServices::undoManager() { return QmMainPanel::singleton()->undoManager; }

void SceneServices::selectObject(const Ref<IOutlineObject>& item) {
    QmOutlinePanel2::singleton()->setSelectObject(item);
}

bool SceneServices::handPanelVisible() { return QmHandPanel2::singleton()->visible(); }

Ref<Transform> SceneServices::textPrefab() { return QmTextPanel::singleton()->textPrefab->transform(); }

Ref<Sprite> SceneServices::textIcon(const std::string& name) { return QmTextPanel::singleton()->getIcon(name); }

SceneServices::MaterialSetLook SceneServices::materialSetLook(int index) {
    // A negative index becomes huge as size_t and so gets the base class's look as well. With 5
    // names and 4 icons, index 4 does too, since a look needs both.
    const auto panel = QmMaterialPanel2::singleton();
    // A package may list more shaders than there are looks.
    if (!panel || size_t(index) >= std::min(panel->names.size(), panel->icons.size()))
        return WorkspaceServices::materialSetLook(index);
    return {panel->names[index], panel->icons[index]};
}

// Hands the panel's routine to the caller and starts none itself.
Routine SceneServices::auto_save() { return QmArchivePanel2::singleton()->auto_save(); }

void SceneServices::readArchive(const std::string& path) { QmArchivePanel2::singleton()->read(path); }

void SceneServices::refreshArchiveFinish() { QmArchivePanel2::singleton()->refreshArchiveFinish(); }

void SceneServices::showArchivePanel() { QmArchivePanel2::singleton()->startIn(); }

void SceneServices::setTips(bool enabled) {
    TipsBox::singleton()->setEnabled(enabled);
    TipsBubbles::singleton()->setEnabled(enabled);
    // Only a flag changes here; the component itself is not switched, unlike the other two.
    TipsBox2::singleton()->canShowTips = enabled;
}

void SceneServices::showSceneTips(bool shown) { TipsBox2::singleton()->show(shown); }

void SceneServices::setWatermark(bool enabled, const std::string& name, const std::string& title) {
    QmWaterMark::singleton()->set(enabled, name, title);
}

void SceneServices::setSharePlatforms(const SharePlatforms& platforms) {
    // The three kinds are set together, so none keeps its earlier value.
    const auto panel = QmExportPanel::singleton();
    panel->imageSharePlatforms = platforms.image;
    panel->gifSharePlatforms = platforms.gif;
    panel->mp4SharePlatforms = platforms.mp4;
}

}  // namespace mavu
