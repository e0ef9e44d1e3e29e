#pragma once

#include "engine/core/Routine.h"

namespace mavu {

class Screenshot;

/// What a capture of the view is for.
enum class CaptureFor {
    Picture,
    /// Seen only shrunk to a thumbnail, which averages many pixels into each: it is taken without multisampling.
    Thumbnail,
};

/// Takes the framed view at its output size, after any capture that is under way, and hands it to `use`.
Routine captureView(std::function<void(Screenshot&)> use, CaptureFor purpose = CaptureFor::Picture);

}  // namespace mavu
