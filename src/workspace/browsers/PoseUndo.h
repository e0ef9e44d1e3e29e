#pragma once

#include <memory>
#include <string>
#include <vector>

namespace mavu {

/// Makes what a catalogue plays on the figures one entry of the posing history. Undo gives every figure back the whole
/// pose that it had when this was made, as a scene archive would keep it, and redo the pose that undo found.
class PoseUndo {
public:
    /// Takes the pose as it stands.
    PoseUndo();
    /// Records the entry; one that is never committed leaves the history alone.
    void commit(const std::string& name) const;

    struct Pose;

private:
    std::shared_ptr<const Pose> before;
};

}  // namespace mavu
