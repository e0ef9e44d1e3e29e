/*
 * Reads a table of objects into the shared catalogue and writes it out again as one "info.txt" per
 * package folder. The export imports the first table, takes the rows out of the catalogue, groups
 * them by folder and writes each group. The catalogue serves as the buffer between reading and
 * writing.
 */
#include "scene/objects/QmObjectDataCSVFile.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "foundation/files/SystemIOEx.h"
#include "scene/objects/QmObjectData.h"

namespace mavu {

std::string QmObjectDataCSVFile::root() const { return dataPath.empty() ? Paths::assets() : dataPath; }

// With dataPath "work/assets" and the default name this is
// "work/assets/../data/objectAssetInfos.txt".
std::string QmObjectDataCSVFile::filePath() const { return root() + "/../data/" + objectAssetInfosName + ".txt"; }

void QmObjectDataCSVFile::onImportState(State starting) {
    // Cleared as the rows begin, so that an import does not add to what the catalogue held before.
    if (starting == State::Stream) QmObjectData::singleton()->allAssetInfos.clear();
}

void QmObjectDataCSVFile::readLine(const std::vector<std::string>& items) {
    // A row needs four columns, and further ones are ignored. Rows that come in another state than
    // Stream are not stored.
    if (FAILED_IF(items.size() < 4, items.size()) || state != State::Stream) return;
    QmObjectData::singleton()->allAssetInfos.push_back(
        {.name = items[0], .tag = items[1], .assetBundleName = items[2], .prefab = items[3]});
}

void QmObjectDataCSVFile::ExportJsonToABFolder() {
    const auto tables = SceneObject::findAll<QmObjectDataCSVFile>();
    if (FAILED_IF(tables.empty())) return;
    tables.front()->_importCSVFile();

    std::map<std::string, QmObjectData::ObjectInfosJ> catalogues;
    for (auto& info : std::exchange(QmObjectData::singleton()->allAssetInfos, {}))
        catalogues[info.assetBundleName].assetInfos.push_back(info);
    for (const auto& [assetBundleName, catalogue] : catalogues) {
        // The folder name comes from the table and becomes part of a path, so one that is not a
        // plain name is reported and passed over while the rest are still written.
        if (FAILED_IF(!Path::isPlainName(assetBundleName), assetBundleName)) continue;
        const std::string folder = tables.front()->root() + "/mavu/objects/_ab/" + assetBundleName;
        Files::writeText(SystemIOEx::autoCreatePath(folder) + "/info.txt", toJson(catalogue));
    }
}

void QmObjectDataCSVFile::describe(Class<QmObjectDataCSVFile>& c) {
    c.base<CSVFile>();
    c.field("objectAssetInfosName", &QmObjectDataCSVFile::objectAssetInfosName);
    c.field("dataPath", &QmObjectDataCSVFile::dataPath);
}

}  // namespace mavu
