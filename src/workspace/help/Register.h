#pragma once

namespace mavu {

void registerHelp();

}  // namespace mavu
