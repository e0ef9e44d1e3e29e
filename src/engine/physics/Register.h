#pragma once

namespace mavu {

void registerPhysics();

}  // namespace mavu
