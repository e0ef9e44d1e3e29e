#pragma once

namespace mavu {

void registerActor();

}  // namespace mavu
