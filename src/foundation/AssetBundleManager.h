#pragma once

#include "foundation/TSingleton.h"

namespace mavu {

class Package;

/// Loads packages by address. All users of one address share one download and one package.
///
///     auto info = AssetBundleManager::singleton()->loadAsync(url);
///     co_await info->wait();
///     if (info->assetBundle) ...
class AssetBundleManager : public TSingleton<AssetBundleManager> {
public:
    struct AssetBundleInfo : std::enable_shared_from_this<AssetBundleInfo> {
        /// The address.
        std::string name;
        /// None while loading, after a failure and after `unload`.
        Ref<Package> assetBundle;
        bool done = false;

        Wait wait() const;
        /// Leaves the manager, so that the next load of the address is a new one.
        void unload(bool unloadAllLoadedObjects);
    };
    using Info = std::shared_ptr<AssetBundleInfo>;

    /// Those that are loading or loaded.
    std::vector<Info> vAssetBundleInfos;
    /// Seconds.
    int timeout = 15;
    /// Hears 0 to 1 from whichever load reports, until one succeeds.
    std::function<void(float)> progress;

    Info loadAsync(const std::string& url);
    using TSingleton::get;
    Info get(std::string_view name) const;
    void remove(const AssetBundleInfo* record);

    /// Loads the file that the record names, without a request.
    Routine assetBundle_FromFileE(Info abInfo);

    static void describe(Class<AssetBundleManager>& c);

protected:
    void onCreate() override;

private:
    Routine loadAsyncE(Info abInfo);
    void report(float fraction);
    void finish(const Info& abInfo);
};

/// Loads one package from a file when it is told to.
class AssetBundleView : public Component {
public:
    std::string path;
    Ref<Package> assetBundle;

    void load();
    /// With everything that was loaded from it.
    void unload();

    static void describe(Class<AssetBundleView>& c);
};

/// Marks a setting as the path of an asset.
struct AssetPathAttribute {
    std::string value;
};

}  // namespace mavu
