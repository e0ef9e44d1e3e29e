#pragma once

namespace mavu {

void registerMainScreen();

}  // namespace mavu
