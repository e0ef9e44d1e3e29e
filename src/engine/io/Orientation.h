#pragma once

#include "engine/io/Bitmap.h"

namespace mavu {

/// Cameras store a photograph as the sensor saw it, and say in its Exif block how it is to be turned.
/// The number is Exif's own: 1 is upright, 2 to 4 are mirrored or upside down, and 5 to 8 lie on their side.
/// It is 1 for a file without the tag or with a damaged one.
int jpegOrientation(ByteView jpeg);

/// The picture as it is meant to be seen.
Bitmap upright(Bitmap stored, int orientation);

}  // namespace mavu
