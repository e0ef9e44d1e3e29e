/*
 * Turns one YAML model description into files: either a binary glTF with a small icon and, when
 * the icon asks for it, a large cover, or a single contact sheet of four views. Both ways start
 * from one model that is read once, and main reports an exception on stderr and returns 1.
 */
#include "sculpt/Gltf.h"
#include "sculpt/Studio.h"

#include <fmt/core.h>

using namespace mavu::sculpt;
using std::filesystem::path;

namespace {

Picture iconOf(Model model, const Source& view, int size) {
    view.allowKeys("yaw pitch lean cover");
    Posture posture = model.rest();
    const Placement lean{vec3(0), about(axisZ, -view["lean"].number())};
    // Only nodes without a parent are leaned; the others follow, as their placements are relative
    // to their parents.
    for (size_t i = 0; i < posture.size(); ++i)
        if (model.nodes[i].parent < 0) posture[i] = lean * posture[i];
    model.settle(posture);
    // A written lean also takes the floor away; yaw and pitch fall back to 30 and 20 degrees.
    return Studio(model).shoot({size, size, view["yaw"].number(30), view["pitch"].number(20), 0.05f, !view["lean"]});
}

}  // namespace

/// Sculpts one content file into NAME.glb and its icon NAME.png (with `cover`, also large as NAME_cover.png), or into
/// a sheet that shows it from four sides.
int main(int argc, char** argv) try {
    const bool sheet = argc == 4 && std::string_view(argv[3]) == "--sheet";
    if (argc != 3 && !sheet) throw std::runtime_error("usage: mavu-make-model NAME.yaml OUT_FOLDER [--sheet]");
    const Source source = Source::load(argv[1]);
    const Model model = readModel(source);
    const std::string out = path(argv[2]) / path(argv[1]).stem();
    if (sheet) {
        const Studio studio(model);
        std::vector<Picture> views;
        for (float yaw : {0, 35, 90, 215}) views.push_back(studio.shoot({600, 600, yaw, 20}));
        contactSheet(views, 2).savePng(out + "-sheet.png");
    } else {
        saveGltf(model, out + ".glb");
        iconOf(model, source["icon"], 160).savePng(out + ".png");
        if (source["icon"]["cover"]) iconOf(model, source["icon"], 640).savePng(out + "_cover.png");
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
