/*
 * Resolves names against an ordered list of folders, and turns the files found into bytes, models
 * or one merged description. Files are read through `readPath`, which records the path, so
 * `used()` also covers included files and those a glTF refers to. `description` puts its own
 * folder in front before parsing, because its includes are looked up through the same list.
 */
#include "packer/Sources.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/packages/Zip.h"

#include <filesystem>

namespace mavu::pack {
namespace {
constexpr int maxIncludeDepth = 16;

// Made absolute first, since a bare "a.yaml" has an empty parent path.
std::string folderOf(const std::string& path) { return std::filesystem::absolute(path).parent_path(); }
}  // namespace

// A null over a map changes nothing, so an empty section keeps what lies below; a null over a
// scalar or list does replace it.
void layOver(Data& base, const Data& over) {
    if (base.isMap() && over.isNull()) return;
    if (!base.isMap() || !over.isMap()) {
        base = over;
        return;
    }
    for (const auto& [key, value] : over.entries()) {
        if (Data* own = base.find(key))
            layOver(*own, value);
        else
            base.set(key, value);
    }
}

void allowKeys(const Data& map, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : map.entries())
        if (std::ranges::find(keys, key) == keys.end()) value.fail("unknown key \"" + key + "\"");
}

std::optional<std::string> Sources::find(const std::string& name) const {
    for (const std::string& folder : folders)
        if (const std::string path = std::filesystem::path(folder) / name; Files::exists(path)) return path;
    return std::nullopt;
}

std::string Sources::locate(const Data& name) const {
    const auto path = find(name.asText());
    if (!path) name.fail("there is no file \"" + name.asText() + "\"");
    return *path;
}

// Recorded before reading, so a file that fails to read is listed too.
Bytes Sources::readPath(const std::string& path) {
    paths.insert(path);
    return Files::readBytes(path);
}

Bytes Sources::read(const Data& name) { return readPath(locate(name)); }

Model Sources::model(const Data& name) {
    const std::string path = locate(name);
    try {
        Model model = readGltf(readPath(path), [&](const std::string& uri) {
            // The "./" goes first, so the check and the path use the same form.
            const std::string inner = uri.starts_with("./") ? uri.substr(2) : uri;
            if (!staysInside(inner)) throw IoError("\"" + uri + "\" leaves the model's folder");
            return readPath(Path::combine(folderOf(path), inner));
        });
        // A negative `surface` marks a node without a mesh.
        if (std::ranges::all_of(model.nodes, [](const Model::Node& node) { return node.surface < 0; }))
            throw IoError("it has nothing to draw: no node holds a mesh of triangles");
        return model;
    } catch (const IoError& error) {
        name.fail(name.asText() + ": " + error.what());
    }
}

Data Sources::description(const std::string& path) {
    folders.insert(folders.begin(), folderOf(path));
    return readYaml(path, 0);
}

Data Sources::readYaml(const std::string& path, int depth) {
    Data data = Data::parseYaml(asText(readPath(path)), path);
    resolveIncludes(data, depth);
    return data;
}

void Sources::resolveIncludes(Data& data, int depth) {
    if (data.isList())
        for (Data& item : data.items()) resolveIncludes(item, depth);
    if (!data.isMap()) return;
    for (auto& entry : data.entries()) resolveIncludes(entry.value, depth);
    if (!data.has("include")) return;

    const Data names = data["include"];
    // A cycle is noticed by depth alone: 16 nested includes pass, a 17th fails.
    if (depth == maxIncludeDepth) names.fail("the includes go round in a circle");
    data.erase("include");
    Data merged = Data::map();
    merged.placeAt(data);
    // Later names win over earlier ones, and the map's own keys over both: {x: 1, y: 1}, then {y:
    // 2}, then own {x: 3} give {x: 3, y: 2}.
    for (const Data& name : names.isList() ? names.items() : std::vector{names})
        layOver(merged, readYaml(locate(name), depth + 1));
    layOver(merged, data);
    data = std::move(merged);
}

}  // namespace mavu::pack
