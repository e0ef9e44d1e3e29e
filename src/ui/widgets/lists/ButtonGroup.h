#pragma once

#include "engine/core/Component.h"

namespace mavu {

class Selectable;
class Toggle;

/// Controls that one toggle folds out and in.
class ButtonGroup : public Component {
public:
    Ref<Toggle> toggle;  ///< The first at or below the object unless set.
    /// Unless set, those of its children but the first and the ones tagged "ButtonGroupIgnore".
    std::vector<Ref<Selectable>> buttons;

    void onValueChangedInvoke(bool value);

    static void describe(Class<ButtonGroup>& c);

protected:
    void onCreate() override;

private:
    void collectButtons();
};

}  // namespace mavu
