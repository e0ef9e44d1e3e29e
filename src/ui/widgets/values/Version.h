#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// Writes the application's version into the text beside it.
class Version : public Component {
protected:
    void onCreate() override;
};

}  // namespace mavu
