#pragma once

#include "engine/core/Event.h"
#include "scene/bridge/QmApp.h"

namespace mavu {

/// One object of a package, or the title of a group of them. `QmObjectData::AssetInfo` is its usual name.
struct QmAssetInfo {
    /// These two are set when the package is loaded.
    QmApp::Offer assetBundleInfo;
    std::string moId;
    std::string name;
    std::string tag = "角色";
    std::string assetBundleName;  ///< The package's folder of assets.
    std::string prefab;
    bool title = false;

    Ref<Package> assetBundle() const { return assetBundleInfo ? assetBundleInfo->assetBundle : nullptr; }
    std::string actorId() const { return assetBundleInfo ? assetBundleInfo->moId : ""; }
    std::string actorName() const { return assetBundleInfo ? assetBundleInfo->name : ""; }
    /// Both are keys of the package's index, never paths on a disk.
    std::string prefabAssetPath() const;
    std::string iconAssetPath() const;
    /// `iconAssetPath` if the package has that, else its namesake in PNG.
    std::string storedIconPath() const;
    /// How an archive makes an object of that class from this entry again.
    std::vector<std::string> createInfo(std::string className) const;

    static void describe(Class<QmAssetInfo>& c);
};

/// The catalogues of all loaded object packages.
class QmObjectData : public TSingleton<QmObjectData> {
public:
    using AssetInfo = QmAssetInfo;
    using AssetInfos = std::vector<AssetInfo>;

    /// A package's "info.txt".
    struct ObjectInfosJ {
        AssetInfos assetInfos;

        static void describe(Class<ObjectInfosJ>& c) { c.field("assetInfos", &ObjectInfosJ::assetInfos); }
    };

    /// Both hold title rows too, and go by the order of loading.
    AssetInfos allAssetInfos;
    std::map<std::string, AssetInfos> assetInfoDict;
    /// Entries came or went.
    Event<> onAssetInfosChanged;

    void clearObjectInfos();
    /// Sorts the entries between two title rows by name.
    void addAssetInfos(const std::string& type, AssetInfos infos);
    bool hasAssetInfos(const std::string& type) const { return assetInfoDict.contains(type); }
    const AssetInfos& getAssetInfos(const std::string& type) const;
    /// Warns when there is none.
    std::optional<AssetInfo> getAssetInfo(const std::string& assetBundleName, const std::string& prefabName) const;
    bool hasAssetInfo(const std::string& assetBundleName, const std::string& prefabName) const;

    /// From its "info.txt", else from the names of its texts. Raises a DataError for one that cannot be read.
    static AssetInfos readCatalogue(const Ref<Package>& package);
    /// Puts a title row before each run of one tag.
    static AssetInfos withTitles(AssetInfos entries);
};

}  // namespace mavu
