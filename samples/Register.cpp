#include "samples/Register.h"

#include "samples/Turntable.h"

namespace mavu {

void registerSamples() {
    // One line for each sample.
    registerClasses<Turntable>();
}

}  // namespace mavu
