#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// Lets scene data say what the toggle or button beside it does. It acts on changes and clicks only, so the objects
/// are authored in the state in which they start.
class Wire : public Component {
public:
    std::vector<Ref<SceneObject>> show;  ///< Switched on by a click; follow a toggle.
    std::vector<Ref<SceneObject>> hide;  ///< Switched off by a click; do the opposite of a toggle.
    std::vector<Ref<SceneObject>> flip;  ///< Switched over each time.
    /// Sent afterwards with the control as its argument: to `target`, or else to the nearest object above that answers.
    std::string message;
    Ref<SceneObject> target;

    static void describe(Class<Wire>& c);

protected:
    void onCreate() override;

private:
    void act(const Ref<Component>& control, bool on);
    void sendMessage(const Ref<Component>& control);
};

}  // namespace mavu
