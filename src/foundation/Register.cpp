#include "foundation/Register.h"

#include "foundation/CoroutineBehaviour.h"
#include "foundation/VyApp.h"
#include "foundation/helpers/Bounding.h"

namespace mavu {

void registerFoundation() {
    registerClasses<CoroutineBehaviour, VyApp>();
    registerClasses<BoundingBox, BoundingRadius, BoundingSize, BoundingSphere>();
}

}  // namespace mavu
