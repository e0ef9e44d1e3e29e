#pragma once

namespace mavu {

/// The browser and the editor of layered paintings. Also tells the main screen where documents are found.
void registerDocuments();

}  // namespace mavu
