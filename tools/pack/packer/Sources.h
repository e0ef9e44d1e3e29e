#pragma once

#include "engine/core/Data.h"
#include "engine/packages/Model.h"

#include <set>

namespace mavu::pack {

/// Finds and reads the files that a description names, and remembers which.
class Sources {
public:
    explicit Sources(std::vector<std::string> folders) : folders(std::move(folders)) {}

    /// With every `include` resolved. From now on its folder is searched first.
    Data description(const std::string& path);

    std::optional<std::string> find(const std::string& name) const;
    /// These raise an error at the place in the description that names the file.
    Bytes read(const Data& name);
    Model model(const Data& name);

    const std::set<std::string>& used() const { return paths; }

private:
    std::string locate(const Data& name) const;
    Bytes readPath(const std::string& path);
    Data readYaml(const std::string& path, int depth);
    void resolveIncludes(Data& data, int depth);

    std::vector<std::string> folders;
    std::set<std::string> paths;
};

/// Maps are merged key by key; anything else is replaced.
void layOver(Data& base, const Data& over);

/// Raises an error for a key that is not one of these.
void allowKeys(const Data& map, std::initializer_list<std::string_view> keys);

}  // namespace mavu::pack
