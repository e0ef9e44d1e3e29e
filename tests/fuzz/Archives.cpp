// Pose archives as a damaged file, another version or another figure leaves them.

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "scene/archive/QmArchive.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/fuzz/Visit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mavu;
    fuzz::openMannequin();
    const std::string path = Paths::cache() + "/fuzz.json";
    Files::writeBytes(path, fuzz::input(data, size));
    QmArchive::load(path);
    fuzz::step(2);
    return 0;
}
