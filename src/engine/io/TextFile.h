#pragma once

#include <string>

#include "engine/io/Bytes.h"

namespace mavu {

/// The UTF-8 text in `bytes`, without its byte-order mark.
std::string decodeText(ByteView bytes);

/// Splits at LF, CR and CR LF. A line end at the very end starts no further line.
std::vector<std::string> splitLines(std::string_view text);

}  // namespace mavu
