#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// Holds what a list item has to do when its group opens.
class OpenHandle : public Component {
public:
    std::function<Routine(Ref<Transform>)> handle;

    Routine open() {
        if (handle) co_await handle(transform());
    }
};

}  // namespace mavu
