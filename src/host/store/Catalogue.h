#pragma once

#include "engine/core/Data.h"

#include <optional>

namespace mavu {

struct ModelEntry {
    std::string id;
    std::string name, about;  ///< Translation keys for a stock model.
    std::string path, cover;
};

/// The models and the object packages that the host can hand to the view.
namespace Catalogue {

/// The stock models, the mannequin first, and then those of these files that exist.
std::vector<ModelEntry> models(const std::vector<std::string>& files = {});
/// The stock model of that id, or else the package at that path, whether or not there is one.
ModelEntry model(const std::string& idOrFile);

/// As "objectInfos": the packages that come with every model.
Data offeredPackages();
/// As "objectInfos"; none unless the store has them all.
std::optional<Data> packages(const std::vector<std::string>& ids);

}  // namespace Catalogue
}  // namespace mavu
