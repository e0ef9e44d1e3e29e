#pragma once

namespace mavu {

void registerUi();

}  // namespace mavu
