// PNG, JPEG and GIF as they come from an album, a package or a damaged document.

#include "engine/io/Gif.h"
#include "engine/io/ImageCodec.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mavu;
    fuzz::refusing([&] { decodeImage(fuzz::input(data, size)); });
    // An animation is read whole, frame after frame composed over the last.
    fuzz::refusing([&] { decodeGif(fuzz::input(data, size), 64); });
    return 0;
}
