#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/Entity.h"

/// The program's own assets, addressed by their path below an asset folder.
namespace mavu::Resources {

/// The folders searched, in order. At first: "../share/mavu" and "../assets" (generated ones) beside the program's own.
const std::vector<std::string>& folders();
/// Searched before the others until the world ends.
void addFolder(std::string folder);
/// The full path of the first such file or folder. With `extensions` (".png") each is tried on the path too.
std::optional<std::string> locate(std::string_view path, std::initializer_list<std::string_view> extensions = {});
/// The paths of the files in that folder of all asset folders, sorted.
std::vector<std::string> list(std::string_view folder);
/// Both raise DataError for a missing file. YAML is parsed once, and its path may omit ".yaml".
std::string text(std::string_view path);
const Data& yaml(std::string_view path);
/// The file parsed, or taken from what `readAhead` parsed, and not kept.
Data readYaml(std::string_view path);
/// Starts parsing the YAML files of those folders on other threads, for `yaml` and `readYaml` to take. A file counts
/// only if it is still the one that the folders give when it is asked for.
void readAhead(const std::vector<std::string>& folders);
/// Drops what was not begun or not taken, and waits for the rest. Call it before the program ends.
void stopReadingAhead();
/// The full paths of the files in that folder of the program's own asset folders, those there before any is added.
/// Unlike the rest, it may be called on any thread and before the world begins.
std::vector<std::string> ownFiles(std::string_view folder);

/// Makes an asset from what scene data says of it: a path, or a map that describes it in place. Gives null for a
/// missing file and raises DataError for a bad one. Handles inside are read with `context`.
using Loader = std::function<Ref<Entity>(const Data& source, const ReadContext& context)>;
void setLoader(const std::type_info& type, Loader loader);
/// The loader for T: the YAML file at the path, or the map, holds the fields of a new T. `class: Name` picks a
/// subclass.
Loader describedLoader(const ClassInfo& info);
bool hasLoader(const std::type_info& type);
/// Destroys the shared assets of that class to which nobody else holds a handle.
void unloadUnused(const std::type_info& type);
/// One that was loaded by path is shared for as long as it lives.
Ref<Entity> load(const std::type_info& type, const Data& source, const ReadContext& context = {.strict = true});
/// The asset of that class that `make` made under `key`, shared as one loaded by path is; `make` is called again once
/// it is destroyed. A key that starts with "{" is never a path.
Ref<Entity> shared(const std::type_info& type, const std::string& key, const std::function<Ref<Entity>()>& make);

template <class T>
void setLoader(Loader loader = describedLoader(classOf<T>())) {
    setLoader(typeid(T), std::move(loader));
}
/// Null when there is none. A SceneObject is loaded as a template.
template <class T>
Ref<T> load(std::string_view path) {
    return load(typeid(T), Data(path)).template as<T>();
}

}  // namespace mavu::Resources
