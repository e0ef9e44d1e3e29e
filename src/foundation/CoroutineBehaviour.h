#pragma once

#include "foundation/TSingleton.h"

namespace mavu {

/// Hosts the routines of code that has no component of its own.
class CoroutineBehaviour : public TSingleton<CoroutineBehaviour> {
public:
    /// Made on demand; none once the application is quitting.
    static Ref<CoroutineBehaviour> singleton();
};

}  // namespace mavu
