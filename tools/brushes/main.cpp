/*
 * Generates the brush pictures and a sample sheet in one run. The order matters: tips and empty
 * icons are written before the easel loads the brushes, and the real icons are painted with those.
 */
#include <fmt/core.h>

#include "Samples.h"
#include "Tips.h"
#include "engine/Engine.h"
#include "engine/automation/ScratchFolder.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Paths.h"

int main(int argc, char** argv) {
    using namespace mavu;
    if (argc != 3) {
        fmt::print(stderr, "usage: mavu-make-brushes BRUSHES_FOLDER SHEET.png\n");
        return 1;
    }
    const std::string folder = argv[1], sheetPath = argv[2];
    bool failed = false;
    // Listens from before the engine starts, so an error that is only logged also makes the exit
    // status 1.
    const Log::Listener errors([&](const Log::Entry& entry) { failed |= entry.level == Log::Level::Error; });
    guarded([&] {
        const ScratchFolder notTheUsersSettings;
        const Engine engine({.offscreen = true});
        brushes::writeTips(folder + "/tips");
        brushes::writeEmptyIcons(folder + "/icons");
        brushes::Easel easel;
        brushes::writeIcons(easel, folder + "/icons");
        Folders::create(Path::folder(sheetPath));
        Files::writeBytes(sheetPath, encodePng(brushes::paintSheet(easel)));
    });
    return failed;
}
