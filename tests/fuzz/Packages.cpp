// Packages as they come from the host or a download: a zip with an index, templates, glTF models and pictures.

#include "engine/packages/PackageContent.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mavu;
    fuzz::refusing([&] { readPackage(fuzz::input(data, size)); });
    return 0;
}
