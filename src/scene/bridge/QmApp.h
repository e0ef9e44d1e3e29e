#pragma once

#include "engine/core/Layers.h"
#include "foundation/AssetBundleManager.h"

namespace mavu {

class Material;
class Package;
struct QmAssetInfo;
struct QmTextInfo;

/// Carries one visit: the open model, its package, and the object packages that the host offers with it.
class QmApp : public TSingleton<QmApp> {
public:
    /// An object package on offer.
    struct AssetBundleInfo {
        std::string url;
        /// Set once it is loaded and has added something to the catalogue.
        Ref<Package> assetBundle;
        std::string types;  ///< Tokens separated by ",", such as "object_head".
        std::string name;
        std::string moId;

        const std::string& actorId() const { return moId; }
        const std::string& actorName() const { return name; }
        /// "" for props, "head", "scene" or "sky".
        std::string type() const;
        std::string typeName() const;

        static void describe(Class<AssetBundleInfo>& c);
    };
    /// An entry of the registry. The catalogue shares it.
    using Offer = std::shared_ptr<AssetBundleInfo>;
    /// Hears 0 to 1.
    using Progress = std::function<void(float)>;

    struct AutoLoadInfosJ {
        std::vector<std::string> actorIds;

        static void describe(Class<AutoLoadInfosJ>& c) { c.field("actorIds", &AutoLoadInfosJ::actorIds); }
    };

    static constexpr int maxAutoLoad = 5;
    static constexpr std::string_view defaultObjectTypes[] = {"", "head", "scene", "sky"};

    /// Both are empty while no model is open.
    std::string actorName, actorId;
    /// It stays when the model leaves.
    std::string figuroFileName;
    Ref<Package> vAssetBundle;
    /// The registry, in the order received.
    std::vector<Offer> assetBundleInfos;
    /// The object packages loaded so far.
    std::vector<AssetBundleManager::Info> vABMAssetBundleInfos;
    Ref<Material> blitMaterial;

    int defaultLayer() const { return Layer::Default; }
    int sceneLayer() const { return Layer::Scene; }
    /// Everything that is stored lies below this folder.
    static std::string persistentDataPath();

    /// Both yield their progress once a frame and end on 1 when the model is there. Step them by hand.
    Routine loadAndCreateActorE(std::string actorUrl, std::string actor_name, std::string actor_id,
                                std::string figuroFileName);
    Routine assetBundle_FromFileE(std::string url, std::string actor_name, std::string actor_id,
                                  std::string figuroFileName);
    void createActor(const Ref<Transform>& actorTemplate, const std::string& actor_name, const std::string& actor_id,
                     const std::string& figuroFileName);
    /// Makes an actor below the scene root the open model.
    void initActor(const Ref<Transform>& actor, const std::string& actor_name, const std::string& actor_id,
                   const std::string& figuroFileName);
    /// Removes the model and all that was loaded for it.
    Routine clearAll();

    /// An actor placed below it while the scene is being prepared is opened in place of the host's.
    Ref<Transform> testRoot() const { return find("testRoot"); }
    bool testActorEnable() const { return testRoot() && testRoot()->childCount() > 0; }
    void startTestActor();

    /// A prop or a sky from the catalogue; null after a logged error. `hierarchy` is its path below the scene root, or
    /// empty for a new one under the object root.
    Ref<Transform> createObject(const std::string& hierarchy, const QmAssetInfo& assetInfo);
    /// An empty bubble under the object root.
    Ref<Transform> createTextObject(const std::string& objectName);
    /// One that says something, at the point that the camera looks at.
    Ref<Transform> createTextObject(const std::string& objectName, const QmTextInfo& info);
    /// Tells the visible actors that what they carry has changed.
    void bindSwich();

    /// Replaces the registry, unless the list is empty.
    void initAssetBundleInfos(const std::optional<std::vector<AssetBundleInfo>>& objectAssetBundleInfos);
    /// Only those whose id is new.
    void addAssetBundleInfos(const std::vector<AssetBundleInfo>& _assetBundleInfos);
    bool hasAssetBundle(const std::string& actor_id) const { return getAssetBundleInfo(actor_id) != nullptr; }
    /// Whether some package's address holds the text.
    bool hasAssetBundleByFName(const std::string& fname) const { return findByFName(fname) != nullptr; }
    Offer getAssetBundleInfo(const std::string& actor_id) const;
    /// Loads a package and adds its entries to the catalogue.
    Routine loadAssetBundleE(Offer _abInfo, Progress progress = {});
    /// Both are null when no package qualifies.
    Routine loadAssetBundleE(const std::string& actor_id, Progress progress = {});
    Routine loadAssetBundleByFNameE(const std::string& fname, Progress progress = {});

    /// The packages that the object browser loads by itself, oldest first: the stored ones, else one of each type.
    std::vector<std::string>& autoLoadIds();
    bool isAutoLoad(const std::string& actor_id);
    /// Saves the list. Gives the id that had to make room.
    std::optional<std::string> addAutoLoad(const std::string& actor_id, bool add);
    void saveAutoLoadIds() const;
    void removeAllAutoLoadIds();
    /// The file alone.
    static void deleteAutoLoadInfos();
    static std::string autoLoadInfosPath();
    /// Shows the file's folder on the desktop.
    void openAutoLoadInfos();

    void onPlay() {}
    void onPause() {}
    void onQuit() {}

    static void describe(Class<QmApp>& c);

protected:
    void onCreate() override;

private:
    Routine downloadAndCreateActorE(std::string actorUrl, std::string actor_name, std::string actor_id,
                                    std::string figuroFileName);
    /// Yields `from` to 1.
    Routine loadActorAssetsE(float from);
    /// The first asset of the model's package. Without one the package is unloaded.
    Ref<Transform> takeActorTemplate();
    void nameBuiltInProps(const Ref<Transform>& actorTemplate) const;
    void unloadActorPackage();
    /// Empties the registry and the catalogue too.
    void unloadObjectPackages();
    Offer findByFName(const std::string& fname) const;

    std::vector<std::string> _autoLoadIds;
};

}  // namespace mavu
