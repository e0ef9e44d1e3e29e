#pragma once

#include "engine/io/Bitmap.h"

namespace mavu {

/// Reads a PNG, a JPEG or the first frame of a GIF, told apart by content. Raises an `IoError` for anything else and
/// for a file that is cut off or claims more pixels than it can hold.
Bitmap decodeImage(ByteView bytes);

Bytes encodePng(const Bitmap& picture);

/// `quality` is 1 to 100. Alpha is dropped.
Bytes encodeJpeg(const Bitmap& picture, int quality = 75);

}  // namespace mavu
