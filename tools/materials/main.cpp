/*
 * Renders material icons by dressing one figure in each material in turn and cropping the middle
 * out of the rendered screen. Sitter loads the figure into a small lit scene and remembers what
 * each renderer wore at first; writeIcons then has it portrayed once for each catalogue entry and
 * once for each shader set. The engine has to be running before a Sitter is made, and an error
 * logged on the way becomes the exit code.
 */
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/automation/ScratchFolder.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneData.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Paths.h"
#include "engine/packages/Package.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Shader.h"
#include "foundation/NodusEx.h"

namespace mavu {
namespace {

/// Ink lines and hatching go by the picture's height, so an icon is the middle of a larger picture.
constexpr int pictureSide = 560, iconSide = 160;

// The camera hangs 3 units from the pivot, so turning the pivot swings the view around a point
// 1.55 above the ground.
constexpr const char* studio = R"(
name: studio
Environment:
children:
  - {name: key, Transform: {localRotation: [40, 230, 0]}, Light: {color: "#FFF6EA", shadows: Hard}}
  - {name: fill, Transform: {localRotation: [15, 110, 0]}, Light: {color: "#C8DCFF", intensity: 0.45}}
  - name: pivot
    Transform: {localPosition: [0, 1.55, 0], localRotation: [4, 160, 0]}
    children:
      - Transform: {localPosition: [0, 0, -3]}
        Camera: {fieldOfView: 38, clearFlags: SolidColor, backgroundColor: $color.view, cullingMask: [Default]}
)";

/// The figure in the studio.
class Sitter {
public:
    explicit Sitter(const std::string& packagePath) {
        SceneData::parse(studio);
        const Ref<Package> package = Package::loadFromFile(packagePath);
        // The figure's behaviour belongs to the application, which this tool does without.
        package->warnsOfMissingClasses = false;
        // The package must hold an object named after its file: figure.mavu needs a figure_rig.
        const auto figure = NodusEx::instantiate(package->load<SceneObject>(Path::stem(packagePath) + "_rig"));
        for (const auto& renderer : figure->getAllInChildren<Renderer>())
            if (renderer->tag() != "NoMat") parts.emplace_back(renderer, renderer->sharedMaterials());
    }

    /// With each of its own materials replaced by what `dress` makes of it.
    void portray(const std::string& path, const std::function<Ref<Material>(Ref<Material>)>& dress) {
        // The pair is copied, not referenced, so the first materials stay in parts and each
        // portrait starts from them. With a reference, one dressing would pile onto the last.
        for (auto [renderer, materials] : parts) {
            for (auto& material : materials) material = dress(material);
            renderer->setSharedMaterials(materials);
        }
        // The new materials show only in a frame made after they are set, so the step has to come
        // before the screen is read.
        Engine::step();
        const Bitmap picture = Rendering::readScreen();
        // (560 - 160) / 2 = 200 pixels are cut from each side.
        constexpr int margin = (pictureSide - iconSide) / 2;
        Folders::create(Path::folder(path));
        Files::writeBytes(path + ".png", encodePng(picture.cropped(margin, margin, iconSide, iconSide)));
    }

private:
    std::vector<std::pair<Ref<Renderer>, std::vector<Ref<Material>>>> parts;
};

void writeIcons(const std::string& packagePath, const std::string& assets) {
    Sitter sitter(packagePath);
    const Data catalogue = Resources::yaml("scenes/materials");
    for (const Data& entry : catalogue["QmMaterialData"]["materialInfos"].items()) {
        const auto material = fromData<Ref<Material>>(entry["material"]);
        sitter.portray(assets + "/" + entry["icon"].asText(), [&](auto) { return material; });
    }
    for (const std::string shader : {"lit", "toon", "lineArt", "unlit"})
        sitter.portray(assets + "/materials/sets/" + shader, [&](const Ref<Material>& own) {
            // The figure's own material is shared, so the shader is set on a copy; otherwise the
            // change would carry over into the next set.
            const Ref<Material> variant = own->copy();
            variant->setShader(Resources::load<Shader>(shader));
            return variant;
        });
}

}  // namespace
}  // namespace mavu

int main(int argc, char** argv) {
    using namespace mavu;
    if (argc != 3) {
        fmt::print(stderr, "usage: mavu-make-materials FIGURE.mavu ASSETS_FOLDER\n");
        return 1;
    }
    bool failed = false;
    // Listening starts before the engine does, so errors during its start count too.
    const Log::Listener errors([&](const Log::Entry& entry) { failed |= entry.level == Log::Level::Error; });
    guarded([&] {
        // Declared before the engine, the folder is destroyed after it and so outlasts its
        // shutdown.
        const ScratchFolder notTheUsersSettings;
        const Engine engine({.offscreen = true, .width = pictureSide, .height = pictureSide});
        writeIcons(argv[1], argv[2]);
    });
    return failed;
}
