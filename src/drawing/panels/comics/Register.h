#pragma once

namespace mavu {

void registerComics();

}  // namespace mavu
