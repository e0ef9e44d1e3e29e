#pragma once

namespace mavu {

void registerUiWidgets();

}  // namespace mavu
