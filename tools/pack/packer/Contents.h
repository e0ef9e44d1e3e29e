#pragma once

#include "engine/packages/PackageContent.h"
#include "engine/packages/Zip.h"
#include "packer/Node.h"
#include "packer/Sources.h"

namespace mavu::pack {

/// The package that is being filled.
class Contents {
public:
    /// `description` gives the icon folder and the materials.
    Contents(Sources& sources, const Data& description);

    /// Templates come first in the index, in the order in which they are added. The same path again must hold the same.
    void add(const std::string& path, AssetKind kind, Bytes bytes);
    void add(const std::string& path, AssetKind kind, const Data& data);
    /// Adds a file to a folder of the package and gives its path there. `source` is a file name or {file, name}.
    std::string addFile(const std::string& folder, AssetKind kind, const Data& source);
    /// Adds the icon of that name as `pathStem` with the file's extension, if there is such a file.
    void addIcon(const std::string& name, const std::string& pathStem);

    /// Adds the model, and its nodes with their renderers below `parent`. Gives the prefix of its clips' addresses.
    std::string addModel(const Model& model, Node& parent);

    Bytes finish(const std::string& name);

    Sources& sources;

private:
    std::string addPaint(const Model& model, int paint, const std::string& modelStem);

    std::string iconFolder;
    Data materials;
    ZipEntries entries;
    std::vector<std::pair<std::string, AssetKind>> assets;
    std::vector<std::string> models;
};

}  // namespace mavu::pack
