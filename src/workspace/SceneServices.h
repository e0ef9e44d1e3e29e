/*
 * Declares the workspace's implementation of WorkspaceServices, which has no state of its own and
 * which registerWorkspace installs for the scene.
 */
#pragma once

#include "scene/Services.h"

namespace mavu {

/// Passes what the scene asks for on to the screens.
class SceneServices final : public WorkspaceServices {
public:
    Ref<UIPanel> mainPanel() override;
    Ref<QmUndoManager> undoManager() override;
    void selectObject(const Ref<IOutlineObject>& item) override;
    bool handPanelVisible() override;
    Ref<Transform> textPrefab() override;
    Ref<Sprite> textIcon(const std::string& name) override;
    // For an index out of range, or without a material panel, this gives the base class's look.
    MaterialSetLook materialSetLook(int index) override;
    // Switches three kinds of tips, while showSceneTips reaches only TipsBox2.
    void setTips(bool enabled) override;
    void showSceneTips(bool shown) override;
    void setWatermark(bool enabled, const std::string& name, const std::string& title) override;
    void setSharePlatforms(const SharePlatforms& platforms) override;
    Routine auto_save() override;
    void readArchive(const std::string& path) override;
    void refreshArchiveFinish() override;
    void showArchivePanel() override;
};

}  // namespace mavu
