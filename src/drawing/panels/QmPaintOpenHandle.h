#pragma once

namespace mavu {

/// Whether an editor is given a document that was just created or a stored one.
enum class QmPaintOpenHandle { None, New, Load };

}  // namespace mavu
