#pragma once

namespace mavu {

void registerTween();

}  // namespace mavu
