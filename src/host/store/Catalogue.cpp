/*
 * Builds the entries for models and object packages from two YAML resources and looks up their
 * files under "packages/". A listed item whose file is not installed keeps its entry, with an
 * empty path. Models may also be files of the user's own, which are described from their path
 * alone.
 */
#include "host/store/Catalogue.h"

#include "engine/core/Resources.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

#include <algorithm>
#include <filesystem>

namespace mavu::Catalogue {
namespace {

std::string installed(const std::string& id, const std::string& extension) {
    return Resources::locate("packages/" + id + extension).value_or("");
}

ModelEntry modelOfFile(const std::string& file) {
    // Makes different spellings of a path agree, such as "/m/x/../Ann.mavu" and "/m/Ann.mavu". It
    // works on the text, so the file need not exist.
    const std::string path = std::filesystem::absolute(file).lexically_normal();
    // For "/m/Ann.mavu" the id and name are "Ann", the about text is "/m" and the cover is
    // "/m/Ann.png", whether or not that picture exists.
    return {Path::stem(path), Path::stem(path), Path::folder(path), path, Path::withExtension(path, ".png")};
}

const std::vector<Data>& store() { return Resources::yaml("packages/objects").items(); }

Data objectInfo(const Data& package) {
    return Data::map({{"url", installed(package["moId"].asText(), ".mavu")},
                      {"types", package["types"]},
                      {"name", package["name"]},
                      {"moId", package["moId"]}});
}

}  // namespace

std::vector<ModelEntry> models(const std::vector<std::string>& files) {
    std::vector<ModelEntry> all;
    for (const Data& stock : Resources::yaml("packages/models").items()) {
        const std::string id = stock["id"].asText();
        all.push_back(
            {id, stock["name"].asText(), stock["about"].asText(), installed(id, ".mavu"), installed(id, ".png")});
    }
    for (const std::string& file : files)
        if (Files::exists(file)) all.push_back(modelOfFile(file));
    return all;
}

ModelEntry model(const std::string& idOrFile) {
    // Stock ids come first, so a relative path that equals one gives the stock model.
    for (const ModelEntry& stock : models())
        if (stock.id == idOrFile) return stock;
    return modelOfFile(idOrFile);
}

Data offeredPackages() {
    Data infos = Data::list();
    for (const Data& package : store())
        if (!package.has("onDemand")) infos.add(objectInfo(package));
    return infos;
}

std::optional<Data> packages(const std::vector<std::string>& ids) {
    Data infos = Data::list();
    for (const std::string& id : ids) {
        const auto found = std::ranges::find_if(store(), [&](const Data& p) { return p["moId"].asText() == id; });
        // One unknown id drops what was gathered so far. An empty list of ids, however, gives an
        // empty list and not `nullopt`.
        if (found == store().end()) return std::nullopt;
        infos.add(objectInfo(*found));
    }
    return infos;
}

}  // namespace mavu::Catalogue
