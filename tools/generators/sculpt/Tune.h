#pragma once

#include "sculpt/Source.h"

namespace mavu::sculpt {

/// Synthesizes a loop `seconds` long and saves it as a WAV file. Each of the `voices` is a row of equal steps that
/// fills the loop; notes that ring past the end carry on at the start, so that it has no seam.
void saveTune(const Source& voices, float seconds, const std::filesystem::path& file);

}  // namespace mavu::sculpt
