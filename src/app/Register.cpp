#include "foundation/Register.h"
#include "app/Application.h"

namespace mavu {

void registerFloors() {
    // Lowest first.
    registerFoundation();
}

}  // namespace mavu
