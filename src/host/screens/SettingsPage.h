#pragma once

#include "engine/core/Component.h"

namespace mavu {

class InputField;

/// Binds each control below it to the setting that it is named after. A choice is a group named after the setting,
/// whose toggles are named after its values.
class SettingsPage : public Component {
protected:
    void onStart() override;

private:
    static void commit(InputField& field);
};

}  // namespace mavu
