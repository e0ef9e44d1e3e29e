/*
 * Logs facts about the application, system and main camera when the component is created, and
 * lists the shaders used below given objects. Facts become text as they are built, and each group
 * is joined into one log entry. The two shader listings share one walk over the renderers and
 * differ in what they collect from it.
 */
#include "foundation/diagnostics/PrintInfo.h"

#include <set>

#include "engine/core/Strings.h"
#include "engine/io/Paths.h"
#include "engine/platform/Desktop.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace mavu {
namespace {

/// For what only some platforms report.
constexpr const char* unknown = "n/a";

// Turns a label and a value of any printable type into one line, so a single list can mix text,
// numbers and flags: `{"sceneCount", 1}` becomes `sceneCount=1`.
struct Fact {
    // Left implicit because the nested braces in the `print` calls rely on the conversion;
    // `explicit` would stop them compiling.
    template <class T>
    Fact(const char* label, const T& value) : line(concat(label, "=", value)) {}
    std::string line;
};

void print(std::initializer_list<Fact> facts) {
    std::vector<std::string> lines;
    for (const Fact& fact : facts) lines.push_back(fact.line);
    Log::info(join(lines, "\n"));
}

// Calls `use` with the shader's name and the renderer. A renderer without a material is logged and
// skipped. If one given root lies below another, its renderers are visited twice.
template <class Use>
void forEachShader(const std::vector<Ref<Transform>>& transforms, Use use) {
    for (const Ref<Transform>& root : transforms) {
        for (const Ref<Renderer>& renderer : root->getAllInChildren<Renderer>()) {
            const Ref<Material> material = renderer->sharedMaterial();
            if (!FAILED_IF(material == null, renderer)) use(material->shader()->name(), *renderer);
        }
    }
}

// Takes a set or a vector. The number in the heading is that of the entries, not of the renderers
// searched.
template <class Entries>
void printShaders(const Entries& entries) {
    std::string message = formatText("Searched {0} shaders : \n", entries.size());
    for (const std::string& entry : entries) message += "    " + entry + "\n";
    Log::info(message);
}

}  // namespace

void PrintInfo::onCreate() {
    printAppInfo();
    printSystemInfo();
    printCameraInfo();
}

// Repeats the creation step, which only logs. Anything with a lasting effect added to `onCreate`
// would happen again on each call of this handler.
void PrintInfo::printAllInfo() {
    onCreate();
    Log::info("int.MaxValue=", std::numeric_limits<int>::max());
}

// Several facts, such as `sceneCount`, `isEditor` and `targetFrameRate`, are constants written
// here and not measurements. A change to what they describe has to be entered by hand.
void PrintInfo::printAppInfo() {
    print({{"platform", Desktop::systemInfo().operatingSystem},
           {"isEditor", false},
           {"runInBackground", true},
           {"systemLanguage", Desktop::language()},
           {"productName", "Mavu"},
           {"orbelVersion", MAVU_VERSION},
           {"version", MAVU_VERSION},
           {"companyName", unknown},
           {"identifier", "mavu"},
           {"cloudProjectId", unknown},
           {"loadedFrom", unknown},
           {"dataFolder", Path::folder(Paths::assets())},
           {"rawDataFolder", Paths::assets()},
           {"persistentDataFolder", Paths::data()},
           {"temporaryCacheFolder", Paths::cache()},
           {"sceneCount", 1},
           {"sceneIndex", 0},
           {"sceneName", transform()->root()->name()},
           {"targetFrameRate", 60}});
}

void PrintInfo::printSystemInfo() {
    // Queried once, so that all the facts below come from the same reading.
    const SystemInfo system = Desktop::systemInfo();
    print({{"deviceModel", system.deviceModel},
           {"deviceName", system.deviceName},
           {"deviceIdentifier", unknown},
           {"graphicsId", unknown},
           {"graphicsName", system.graphicsName},
           {"graphicsVendor", system.graphicsVendor},
           {"graphicsVendorId", unknown},
           {"graphicsVersion", system.graphicsVersion},
           {"graphicsMemoryMB", unknown},
           {"shaderLevel", system.shaderVersion},
           {"operatingSystem", system.operatingSystem},
           {"processorCount", system.processorCount},
           {"processorType", system.processorType},
           {"supportsImageEffects", true},
           {"supportsShadows", true},
           {"systemMemoryMB", system.memoryMiB}});
}

void PrintInfo::printCameraInfo() {
    // Without a main camera nothing is logged, not even an error.
    if (const Ref<Camera> camera = Camera::main())
        print({{"rect", camera->rect()},
               {"pixelRect", camera->pixelRect()},
               {"pixelWidth", camera->pixelWidth()},
               {"pixelHeight", camera->pixelHeight()}});
}

void PrintInfo::describe(Class<PrintInfo>& c) { c.handler("printAllInfo", &PrintInfo::printAllInfo); }

void PrintAllShaderNames::printShaderNames(const std::vector<Ref<Transform>>& transforms) {
    // The set drops repeats and sorts the names. Three renderers sharing two shaders give 2
    // entries here but 3 in `printAllShaderNames`.
    std::set<std::string> names;
    forEachShader(transforms, [&](const std::string& name, const Renderer&) { names.insert(name); });
    printShaders(names);
}

void PrintAllShaderNames::printAllShaderNames(const std::vector<Ref<Transform>>& transforms) {
    // A vector keeps the order of the walk and one entry for each visit, so every use of a shader
    // can be traced to its object.
    std::vector<std::string> entries;
    forEachShader(transforms, [&](const std::string& name, const Renderer& renderer) {
        entries.push_back("shader.name: " + name + "    transform.name: " + renderer.name());
    });
    printShaders(entries);
}

}  // namespace mavu
