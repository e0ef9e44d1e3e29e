// Messages from the host, which may be anything a broken or hostile host sends.

#include "engine/platform/HostChannel.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/fuzz/Visit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mavu;
    fuzz::openMannequin();
    HostChannel::post("m2zk", std::string(asText(fuzz::input(data, size))));
    fuzz::step(2);
    return 0;
}
