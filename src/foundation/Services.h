#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Global.h"

namespace mavu {

class SceneNode;
class Transform;

/// What the foundation needs of the tween library.
class ITweenServices {
public:
    virtual ~ITweenServices() = default;

    /// Adds the scheduler to the object of `host`, unless the scene has one.
    virtual void ensureManager(SceneNode& host) = 0;
    /// These two drop tweens without completing them.
    virtual void removeAll() = 0;
    virtual void removeById(Ref<Transform> id) = 0;
    /// Disables the tween components on and below `root`.
    virtual void stopBehaviours(SceneNode& root) = 0;
};

/// The foundation's ways up to the floors above it.
struct FoundationServices {
    /// Null in a program without tweens.
    std::unique_ptr<ITweenServices> tweens;
    /// The UI root raises this whenever the current panel of a channel changes.
    Event<> onCurPanelChanged;
};

inline Global<FoundationServices> foundationServices;

}  // namespace mavu
