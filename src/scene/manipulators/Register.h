#pragma once

namespace mavu {

void registerManipulators();

}  // namespace mavu
