#pragma once

#include "Easel.h"

namespace mavu::brushes {

/// The brushes cannot be loaded before the icons that they name exist: this writes an empty one for each.
void writeEmptyIcons(const std::string& folder);
/// A white stroke of each brush and of each of its variants.
void writeIcons(Easel& easel, const std::string& folder);
/// The same stroke from every brush and variant on white, with a pen and with the mouse, to judge them by.
Bitmap paintSheet(Easel& easel);

}  // namespace mavu::brushes
