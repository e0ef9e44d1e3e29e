#include "sculpt/Gltf.h"
#include "sculpt/Studio.h"

#include <fmt/core.h>

using namespace mavu::sculpt;
using std::filesystem::path;

/// Sculpts one content file into NAME.glb and its icon NAME.png, or into a sheet that shows it from four sides.
int main(int argc, char** argv) try {
    const bool sheet = argc == 4 && std::string_view(argv[3]) == "--sheet";
    if (argc != 3 && !sheet) throw std::runtime_error("usage: mavu-make-model NAME.yaml OUT_FOLDER [--sheet]");
    const Model model = readModel(Source::load(argv[1]));
    const std::string out = path(argv[2]) / path(argv[1]).stem();
    const Studio studio(model);
    if (sheet) {
        std::vector<Picture> views;
        for (float yaw : {0, 35, 90, 215}) views.push_back(studio.shoot({600, 600, yaw, 20}));
        contactSheet(views, 2).savePng(out + "-sheet.png");
    } else {
        saveGltf(model, out + ".glb");
        studio.shoot({160, 160, 30, 20}).savePng(out + ".png");
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
