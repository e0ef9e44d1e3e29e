#pragma once

#include "packer/Contents.h"

namespace mavu::pack {

/// Makes `root` the posable figure that `actor` describes.
void buildActor(Node& root, const Data& actor, Contents& contents);

}  // namespace mavu::pack
