/*
 * Hands the collider classes and the rigid body to `registerClasses` in one call.
 */
#include "engine/physics/Register.h"

#include "engine/physics/Rigidbody.h"

namespace mavu {

void registerPhysics() { registerClasses<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody>(); }

}  // namespace mavu
