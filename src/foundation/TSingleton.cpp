/*
 * Decides whether an instance may take the singleton's place, and logs and destroys a component
 * that comes second.
 */
#include "foundation/TSingleton.h"

#include "foundation/NodusEx.h"

namespace mavu {

void SingletonBase::doubleHandle() {
    Log::error("_singleton != null  _singleton=", registered(), "  this=", text());
    NodusEx::destroy(this);
}

bool SingletonBase::mayRegister() {
    // The registered instance passes again, so `onPrepareAwake` followed by `onCreate` does not
    // count as a duplicate.
    if (!registered() || registered() == this) return true;
    doubleHandle();
    return false;
}

}  // namespace mavu
