/*
 * Finds assets by searching folders in order, and keeps what it makes of them in one Library until
 * the world ends: parsed YAML by file name, loaded assets by class and key. A load by path goes
 * through `shared` to the loader registered for the type; a described loader takes the fields from
 * `yaml` and reads them into a new entity. YAML parsed early on other threads is held outside the
 * Library under full paths, and `readYaml` looks there before it parses anything itself.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <typeindex>

#include "engine/core/Global.h"
#include "engine/core/ReadAhead.h"
#include "engine/core/SceneData.h"

namespace mavu::Resources {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ownFolders() {
    // Two steps up from the executable: "/opt/app/bin/run" gives "/opt/app", and so
    // "/opt/app/share/mavu" and "/opt/app/assets".
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return {prefix / "share/mavu", prefix / "assets"};
}

struct Library {
    std::vector<std::string> folders = ownFolders();
    std::map<std::string, Data, std::less<>> parsed;
    std::map<std::type_index, Loader> loaders;
    // These handles are weak: an entry whose asset was destroyed stays in the map and tests false,
    // which makes `shared` fill it again.
    std::map<std::pair<std::type_index, std::string>, Ref<Entity>> loaded;
};
Global<Library> library;

/// YAML files being parsed on other threads, by full path.
ReadAhead<Data>& parsedAhead() {
    static ReadAhead<Data> files;
    return files;
}

std::string contentOf(const std::string& fullPath, std::string_view path) {
    std::ifstream file(fullPath, std::ios::binary);
    if (!file) throw DataError(concat("no such asset: ", path));
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

const std::vector<std::string>& folders() { return library->folders; }

// Documents already in `parsed` are not looked up again, so a new folder affects only the YAML
// asked for after it was added.
void addFolder(std::string folder) { library->folders.insert(library->folders.begin(), std::move(folder)); }

std::optional<std::string> locate(std::string_view path, std::initializer_list<std::string_view> extensions) {
    // The added slashes make ".." count only as a whole step: "a/../b" and "../b" are refused,
    // "a..b" passes.
    if (path.empty() || concat("/", path, "/").find("/../") != std::string::npos) return {};
    std::error_code ignored;
    for (auto& folder : folders()) {
        const std::string full = concat(folder, "/", path);
        for (auto extension : extensions)
            if (fs::exists(concat(full, extension), ignored)) return concat(full, extension);
        // With extensions such as ".yaml" the bare path must be a regular file, or a folder of
        // that name would hide the file in a later asset folder.
        if (extensions.size() == 0 ? fs::exists(full, ignored) : fs::is_regular_file(full, ignored)) return full;
    }
    return {};
}

std::vector<std::string> list(std::string_view folder) {
    // A set, so that a name found in several asset folders is listed once.
    std::set<std::string> paths;
    std::error_code ignored;
    for (auto& root : folders())
        for (auto& entry : fs::directory_iterator(fs::path(root) / folder, ignored))
            if (entry.is_regular_file(ignored)) paths.insert(concat(folder, "/", entry.path().filename().string()));
    return {paths.begin(), paths.end()};
}

std::string text(std::string_view path) { return contentOf(locate(path, {""}).value_or(""), path); }

const Data& yaml(std::string_view path) {
    // Scene data is expanded on several threads.
    static std::mutex guard;
    // Held while parsing too, so a second thread that wants the same file waits and then finds it.
    // The reference returned outlasts the lock because a map does not move its elements.
    const std::lock_guard lock(guard);
    const std::string file = concat(path, path.ends_with(".yaml") ? "" : ".yaml");
    auto found = library->parsed.find(file);
    if (found != library->parsed.end()) return found->second;
    return library->parsed.emplace(file, readYaml(file)).first->second;
}

// An early result can be taken only once, so a second call parses the file anew. An error raised
// by the early parse comes out here.
Data readYaml(std::string_view path) {
    // A reader may have parsed the very file that the folders give now.
    if (std::optional<Data> early = parsedAhead().take(locate(path, {""}).value_or(""))) return std::move(*early);
    return Data::parseYaml(text(path), std::string(path));
}

void stopReadingAhead() { parsedAhead().stop(); }

std::vector<std::string> ownFiles(std::string_view folder) {
    std::vector<std::string> files;
    std::error_code ignored;
    for (const std::string& own : ownFolders())
        for (auto& entry : fs::directory_iterator(fs::path(own) / folder, ignored))
            if (entry.is_regular_file(ignored)) files.push_back(entry.path().string());
    return files;
}

void readAhead(const std::vector<std::string>& folders) {
    std::vector<std::string> files;
    std::map<std::string, std::string> names;  // by full path, the path below the asset folder
    for (const std::string& folder : folders)
        for (std::string& file : ownFiles(folder))
            if (file.ends_with(".yaml")) {
                // For "themes" and "/opt/app/assets/themes/dark.yaml" this is "themes/dark.yaml",
                // the name that the parser and a DataError are given.
                names[file] = (fs::path(folder) / fs::path(file).filename()).string();
                files.push_back(std::move(file));
            }
    parsedAhead().start(files, [names = std::move(names)](const std::string& file) {
        const std::string& name = names.at(file);
        return Data::parseYaml(contentOf(file, name), name);
    });
}

void setLoader(const std::type_info& type, Loader loader) { library->loaders[type] = std::move(loader); }

bool hasLoader(const std::type_info& type) { return library->loaders.contains(type); }

void unloadUnused(const std::type_info& type) {
    std::map<int, int> listings;  // An asset may be listed under a base class too.
    for (auto& [key, asset] : library->loaded) ++listings[asset.id()];
    // An asset listed under two keys and held by nobody else has 2 + 1 = 3 handles and is
    // destroyed; a fourth handle keeps it.
    for (auto& [key, asset] : library->loaded)
        // The one further handle is the entity's own.
        if (key.first == type && asset && detail::lifeOf(asset.get())->handles == listings[asset.id()] + 1)
            asset->destroyNow();
}

// The loader keeps a reference to `base`, which must therefore outlive it.
Loader describedLoader(const ClassInfo& base) {
    return [&base](const Data& source, const ReadContext& context) -> Ref<Entity> {
        if (!source.isMap() && !locate(source.asText(), {".yaml"})) return nullptr;
        Data fields = source.isMap() ? source : SceneData::withTheme(yaml(source.asText()));
        const ClassInfo* info = fields.has("class") ? ClassInfo::named(fields["class"].asText()) : &base;
        // Checked before anything is constructed, so a wrong class leaves no half-made entity
        // behind.
        if (!info || !info->construct || !info->derivesFrom(base)) fields.fail("no such kind of " + base.name);
        fields.erase("class");

        Entity* entity = info->construct();
        detail::adopt(entity, *info);
        entity->setName(source.isMap() ? fields["name"].asText() : fs::path(source.asText()).stem().string());
        // The name has been used by now; left in, it would reach `readRecord` as a field that this
        // class does not have.
        if (!info->field("name")) fields.erase("name");
        detail::readRecord(entity->instance().object, *info, fields, context);
        return entity;
    };
}

Ref<Entity> load(const std::type_info& type, const Data& source, const ReadContext& context) {
    if (!hasLoader(type)) source.fail("a reference of this class cannot be loaded: " + source.json());
    // A copy, so that the function survives if its own entry is replaced while it runs.
    const Loader loader = library->loaders[type];
    // An asset described in place has no path to be shared by, so each load makes a new one.
    if (!source.isText()) return loader(source, context);
    return shared(type, source.asText(), [&] { return loader(source, context); });
}

Ref<Entity> shared(const std::type_info& type, const std::string& key, const std::function<Ref<Entity>()>& make) {
    // The reference stays valid when `make` loads further assets, as inserting into a map moves
    // nothing. If `make` gives null, the next call tries again.
    Ref<Entity>& asset = library->loaded[{type, key}];
    if (!asset) asset = make();
    return asset;
}

}  // namespace mavu::Resources
