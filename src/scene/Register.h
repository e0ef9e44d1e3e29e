#pragma once

namespace mavu {

void registerScene();

}  // namespace mavu
