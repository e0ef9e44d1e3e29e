#pragma once

namespace mavu {

void registerMedia();

}  // namespace mavu
