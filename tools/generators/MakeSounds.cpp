/*
 * Writes one WAV file for each entry of a YAML content file, named by the entry's key; an
 * exception ends the run with 1 and leaves the files already written.
 */
#include <fmt/core.h>

#include "sculpt/Tune.h"

using namespace mavu::sculpt;

/// Synthesizes each entry of a content file into NAME.wav.
int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: mavu-make-sounds SOUNDS.yaml OUT_FOLDER");
    const Source sounds = Source::load(argv[1]);
    for (const Source& sound : sounds.items())
        saveTune(sound.require("voices"), sound.require("seconds").number(),
                 std::filesystem::path(argv[2]) / (sound.key() + ".wav"));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
