// A document's record as a damaged or hand-edited "config.json" holds it.

#include "drawing/document/CanvasConfig.h"
#include "engine/automation/ScratchFolder.h"
#include "engine/core/Data.h"
#include "engine/io/Files.h"
#include "tests/fuzz/Fuzz.h"

using namespace mavu;
using mavu::Lumbrix::Canvas::Configs::CanvasConfig;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFolder folder;
    fuzz::refusing([&] { Data::parseJson(asText(fuzz::input(data, size))); });

    CanvasConfig config;
    config.fileName = "mavu_fuzz";
    Files::writeBytes(config.configPath(), fuzz::input(data, size));
    config.read();
    if (!config.error()) {
        // What the editors ask of a record that was read.
        (void)config.frameTime();
        (void)CanvasConfig::isPaperSize(config.size);
        for (int i = 0; i < 4; ++i) (void)config.getFramePath(i, CanvasConfig::ImageFileType);
    }
    return 0;
}
