/*
 * Shows or hides the listed meshes of each foot according to the props bound below this node. The
 * handler waits a frame, then checks both feet afresh, so the same call serves for binding and for
 * unbinding.
 */
#include "scene/actor/QmActor_ch_001_rig_onBindSwich.h"

#include "engine/core/Strings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "scene/objects/QmObject.h"

namespace mavu {

using FootMeshes = QmActor_ch_001_rig_onBindSwich;

Routine FootMeshes::onBindSwich() {
    // The binding has settled by the next frame.
    co_await nextFrame();
    refreshFoot("LeftFoot", LeftFoots);
    refreshFoot("RightFoot", RightFoot);
}

void FootMeshes::refreshFoot(std::string_view bone, const std::vector<std::string>& meshNames) {
    // Only a prop's direct parent counts, and its name need only contain the bone's, so
    // "Rig_LeftFoot" would match "LeftFoot".
    const bool bare = std::ranges::none_of(getAllInChildren<QmObject>(), [&](const Ref<QmObject>& prop) {
        const Ref<Transform> parent = prop->transform()->parent();
        return parent && contains(parent->name(), bone);
    });
    const Ref<Transform> model = find("model");
    if (FAILED_IF(model == null, path())) return;
    // Inactive meshes must be included, or those hidden earlier could not be found and shown
    // again.
    const auto meshes = model->getAllInChildren<SkinnedMeshRenderer>(Inactive::Include);
    for (const std::string& name : meshNames) {
        // Listed names that the model lacks are skipped.
        const auto mesh = std::ranges::find_if(meshes, [&](const auto& renderer) { return renderer->name() == name; });
        if (mesh != meshes.end()) show((*mesh)->transform(), bare);
    }
}

void FootMeshes::show(const Ref<Transform>& t, bool v) {
    if (t) t->setActive(v);
}

void FootMeshes::describe(Class<FootMeshes>& c) {
    c.field("LeftFoots", &FootMeshes::LeftFoots);
    c.field("RightFoot", &FootMeshes::RightFoot);
    c.handler("onBindSwich", &FootMeshes::onBindSwich);
}

}  // namespace mavu
