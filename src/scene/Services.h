#pragma once

#include "engine/core/Component.h"

namespace mavu {

class IOutlineObject;
class QmUndoManager;
class Sprite;
class Texture;
class UIPanel;

/// All that the scene needs of the screens above it. As it stands it is a scene without screens.
class WorkspaceServices {
public:
    /// How the material browser shows an item's own set: 0 is the plain one, then one for each shader.
    struct MaterialSetLook {
        std::string name;
        Ref<Texture> icon;
    };

    /// Where the host can send each kind of export.
    struct SharePlatforms {
        std::vector<std::string> image, gif, mp4;
    };

    virtual ~WorkspaceServices() = default;

    virtual Ref<UIPanel> mainPanel() { return nullptr; }
    /// These three pass on the host's settings for a visit.
    virtual void setTips(bool /*enabled*/) {}
    virtual void setWatermark(bool /*enabled*/, const std::string& /*name*/, const std::string& /*title*/) {}
    virtual void setSharePlatforms(const SharePlatforms& /*platforms*/) {}
    virtual void readArchive(const std::string& /*path*/) {}
    /// The host has stored the archive that was last saved or fetched.
    virtual void refreshArchiveFinish() {}
    virtual void showArchivePanel() {}

    /// The one history of the posing workspace; none without a main screen.
    virtual Ref<QmUndoManager> undoManager();
    /// Saves a temporary archive.
    virtual Routine auto_save() { return nullptr; }
    /// Selects as a tap on the item's row in the outliner would.
    virtual void selectObject(const Ref<IOutlineObject>& item);
    /// The hint that nothing can be selected at present.
    virtual void showSceneTips(bool /*shown*/) {}
    virtual bool handPanelVisible() { return false; }
    /// The template of a text bubble.
    virtual Ref<Transform> textPrefab() { return nullptr; }
    virtual Ref<Sprite> textIcon(const std::string& /*name*/) { return nullptr; }
    virtual MaterialSetLook materialSetLook(int index);
};

WorkspaceServices& workspace();
void installWorkspace(std::unique_ptr<WorkspaceServices> services);

}  // namespace mavu
