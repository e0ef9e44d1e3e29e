#pragma once

#include "engine/widgets/controls/Selectable.h"

namespace mavu {

/// Raises `onClick` when it is tapped. Code clicks it by calling `onClick()`, whatever its state.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void onPointerClick(PointerEvent& event) override {
        if (accepts(event)) onClick();
    }
};

}  // namespace mavu
