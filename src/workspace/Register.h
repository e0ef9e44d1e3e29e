#pragma once

namespace mavu {

void registerWorkspace();

}  // namespace mavu
