#include "scene/bridge/QmLinker.h"

#include "engine/widgets/controls/LogViewer.h"
#include "foundation/NodusEx.h"

namespace mavu {

void QmLinker::onCreate() {
    for (const char* path : {"", "Lumbrix", "StripComics", "ui"}) {
        auto root = find(path);
        if (FAILED_IF(root == null, path)) return;
        for (auto& child : root->children()) NodusEx::sendMessage(child, "onPrepareAwake");
    }
    // The drawing workspace switches its roots on when it needs them.
    for (auto& root : {find("Lumbrix"), find("StripComics")}) {
        root->setActive(false);
        root->setPosition(Vector3::zero);
    }
    if (auto viewer = getInChildren<LogViewer>(Inactive::Include)) viewer->setEnabled(false);
}

}  // namespace mavu
