#pragma once

#include "foundation/files/CSVFile.h"

namespace mavu {

/// For those who prepare packages: turns one table of all objects (name, tag, folder, template) into the "info.txt" of
/// each package's folder.
class QmObjectDataCSVFile : public CSVFile {
public:
    std::string objectAssetInfosName = "objectAssetInfos";
    /// The table lies in "data" beside this folder, the packages' folders below it. Empty for the program's assets.
    std::string dataPath;

    std::string filePath() const override;
    /// Works with the first table in the scene, and leaves the catalogue empty.
    static void ExportJsonToABFolder();

    static void describe(Class<QmObjectDataCSVFile>& c);

protected:
    void onImportState(State starting) override;
    void readLine(const std::vector<std::string>& items) override;

private:
    std::string root() const;
};

}  // namespace mavu
