#include "app/Application.h"

namespace mavu {

void registerFloors() {
    // Lowest first.
}

}  // namespace mavu
