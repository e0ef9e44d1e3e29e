#include "scene/bridge/QmLinker.h"

#include "engine/core/SceneData.h"
#include "engine/widgets/controls/LogViewer.h"
#include "foundation/NodusEx.h"

namespace mavu {

void QmLinker::onCreate() {
    std::vector<Ref<Transform>> roots;
    for (const char* path : {"", "Lumbrix", "StripComics", "ui"}) {
        auto root = roots.emplace_back(find(path));
        if (FAILED_IF(root == null, path)) return;
        for (auto& child : root->children()) NodusEx::sendMessage(child, "onPrepareAwake");
    }
    // The screens that are made after the first frame are woken alike, before any of their components is created.
    SceneData::waitingArrives().add(this, [roots](const Ref<SceneObject>& top) {
        if (std::ranges::count(roots, top->transform()->parent())) NodusEx::sendMessage(top, "onPrepareAwake");
    });
    // The drawing workspace switches its roots on when it needs them.
    for (auto& root : {find("Lumbrix"), find("StripComics")}) {
        root->setActive(false);
        root->setPosition(Vector3::zero);
    }
    if (auto viewer = getInChildren<LogViewer>(Inactive::Include)) viewer->setEnabled(false);
}

}  // namespace mavu
