#include "workspace/browsers/PoseUndo.h"

#include "foundation/undo/QmUndoManager.h"
#include "scene/actor/QmActor.h"
#include "scene/archive/QmNodeArchive.h"
#include "scene/objects/QmSceneRoot.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {

/// Each figure's records, its own before those of its nodes, as an archive reads them. A prop that rides on a figure
/// keeps its own.
struct PoseUndo::Pose {
    std::vector<std::pair<Ref<IArchive>, std::string>> records;

    static Pose measure() {
        Pose pose;
        for (const Ref<QmActor>& actor : QmSceneRoot::singleton()->actors())
            for (const Ref<Transform>& node : actor->getAllInChildren<Transform>(Inactive::Include))
                if (const auto record = node->get<IArchive>(); record && node->getInParent<QmBaseObject>() == actor)
                    pose.records.emplace_back(record, record->saveJson());
        return pose;
    }

    void apply() const {
        for (const auto& [record, json] : records)
            if (record) record->loadJson(json);
        // What was kept is what the solvers and late rotations hold, also while a catalogue shows its animator's pose.
        const Ref<QmSceneRoot> scene = QmSceneRoot::singleton();
        scene->setFullBodyBipedIKs_Enable(true);
        scene->setTransformLaters_Enable(true);
        scene->updateAllHelpers();
    }
};

PoseUndo::PoseUndo() : before(std::make_shared<Pose>(Pose::measure())) {}

void PoseUndo::commit(const std::string& name) const {
    const Ref<QmUndoManager> history = QmMainPanel::singleton()->undoManager;
    if (!history) return;
    // The pose to redo is the one that the preset has become, whatever happened to it until the undo.
    const auto after = std::make_shared<Pose>();
    history->add({name,
                  [before = before, after] {
                      *after = Pose::measure();
                      before->apply();
                  },
                  [after] { after->apply(); }});
}

}  // namespace mavu
