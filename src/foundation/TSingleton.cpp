#include "foundation/TSingleton.h"

#include "foundation/NodusEx.h"

namespace mavu {

void SingletonBase::doubleHandle() {
    Log::error("_singleton != null  _singleton=", registered(), "  this=", text());
    NodusEx::destroy(this);
}

bool SingletonBase::mayRegister() {
    // Otherwise the omission would only show once the object happens to start inactive.
    failedIf(!classInfo().hasHandler("onPrepareAwake"), classInfo().name, "::describe must name its base class");

    if (!registered() || registered() == this) return true;
    doubleHandle();
    return false;
}

}  // namespace mavu
