#pragma once

namespace mavu {

void registerFoundation();

}  // namespace mavu
