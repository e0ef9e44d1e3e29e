#pragma once

namespace mavu {

void registerDrawing();

}  // namespace mavu
