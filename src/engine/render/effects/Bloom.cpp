/*
 * Registers the three numbers that tune the glow under their field names.
 */
#include "engine/render/effects/Bloom.h"

namespace mavu {

void Bloom::describe(Class<Bloom>& c) {
    c.field("threshold", &Bloom::threshold);
    c.field("intensity", &Bloom::intensity);
    c.field("radius", &Bloom::radius);
}

}  // namespace mavu
