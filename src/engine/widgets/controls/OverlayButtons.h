#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// Buttons for samples that need no screen of their own: each is there for as long as a frame step asks for it.
///
///     if (OverlayButtons::button("play")) play();
class OverlayButtons : public Component {
public:
    Ref<SceneObject> mold;  ///< A button with a text; its copies, named by their labels, go beside it.

    /// True in the frame in which it was clicked.
    static bool button(const std::string& label);

    static void describe(Class<OverlayButtons>& c);

protected:
    void onLateFrame() override;

private:
    Ref<SceneObject> makeButton(size_t index);

    std::vector<Ref<SceneObject>> _buttons;
    std::vector<std::string> _asked;  ///< In this frame.
    std::optional<size_t> _clicked;
};

}  // namespace mavu
