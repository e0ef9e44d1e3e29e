#include "tween/Register.h"

#include "tween/TweenerManager.h"

namespace mavu {

void registerTween() {
    // One line for each family, so that additions merge.
    registerClasses<TweenerManager>();
}

}  // namespace mavu
