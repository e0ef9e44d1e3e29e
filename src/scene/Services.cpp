/*
 * Holds the one `WorkspaceServices` through which the scene reaches the screens, and supplies the
 * plain one when none is installed.
 */
#include "scene/Services.h"

#include "foundation/undo/QmUndoManager.h"
#include "scene/objects/QmSceneRoot.h"

namespace mavu {

namespace {

Global<std::unique_ptr<WorkspaceServices>> installed;

}  // namespace

Ref<QmUndoManager> WorkspaceServices::undoManager() { return nullptr; }

void WorkspaceServices::selectObject(const Ref<IOutlineObject>& item) {
    QmSceneRoot::singleton()->setSelectObject(item);
}

WorkspaceServices::MaterialSetLook WorkspaceServices::materialSetLook(int index) { return {toText(index)}; }

WorkspaceServices& workspace() {
    // Also covers a null that was installed, so the reference below has an object behind it.
    if (!*installed) *installed = std::make_unique<WorkspaceServices>();
    return **installed;
}

// Destroys the former services, so a reference from `workspace` must not be kept across this call.
void installWorkspace(std::unique_ptr<WorkspaceServices> services) { *installed = std::move(services); }

}  // namespace mavu
