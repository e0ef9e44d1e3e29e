#pragma once

namespace mavu {

void registerHost();

}  // namespace mavu
