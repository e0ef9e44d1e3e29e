// The object packages of a visit, and the list of those that load by themselves.

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Url.h"
#include "engine/packages/Package.h"
#include "foundation/files/SystemIOEx.h"
#include "scene/bridge/QmApp.h"
#include "scene/objects/QmObjectData.h"

namespace mavu {

namespace {

// Searches in registry order, so the earliest match wins. The result shares the entry with the
// registry, or is null. The registry must hold no null offers, as each is dereferenced.
template <class Test>
QmApp::Offer firstOf(const std::vector<QmApp::Offer>& offers, Test test) {
    const auto found = std::ranges::find_if(offers, [&](const QmApp::Offer& offer) { return test(*offer); });
    return found == offers.end() ? nullptr : *found;
}

std::string utilsFolder() { return SystemIOEx::autoCreatePath(QmApp::persistentDataPath() + "/utils"); }

}  // namespace

// The first token that contains "object_" decides: "new,object_head" gives "head". Without such a
// token the result is empty, which stands for a prop.
std::string QmApp::AssetBundleInfo::type() const {
    for (auto& token : split(types, ','))
        if (contains(token, "object_")) return replaceAll(token, "object_", "");
    return {};
}

std::string QmApp::AssetBundleInfo::typeName() const {
    const std::string kind = type();
    // A kind that isn't listed gets the label of props.
    return kind == "head" ? "发型" : kind == "scene" ? "场景" : kind == "sky" ? "天空" : "道具";
}

// assetBundle is not registered, as it is set by loadAssetBundleE while the program runs.
void QmApp::AssetBundleInfo::describe(Class<AssetBundleInfo>& c) {
    c.field("url", &AssetBundleInfo::url);
    c.field("types", &AssetBundleInfo::types);
    c.field("name", &AssetBundleInfo::name);
    c.field("moId", &AssetBundleInfo::moId);
}

void QmApp::initAssetBundleInfos(const std::optional<std::vector<AssetBundleInfo>>& objectAssetBundleInfos) {
    // A missing list is reported and an empty one passed over quietly; both leave the registry as
    // it was.
    if (failedIf(!objectAssetBundleInfos, "objectAssetBundleInfos == null") || objectAssetBundleInfos->empty()) return;
    // Must come before the new offers are added, because it clears the registry as well.
    unloadObjectPackages();
    for (auto& info : *objectAssetBundleInfos) assetBundleInfos.push_back(std::make_shared<AssetBundleInfo>(info));
}

void QmApp::addAssetBundleInfos(const std::vector<AssetBundleInfo>& _assetBundleInfos) {
    for (auto& info : _assetBundleInfos)
        if (!hasAssetBundle(info.moId)) assetBundleInfos.push_back(std::make_shared<AssetBundleInfo>(info));
}

void QmApp::unloadObjectPackages() {
    // The list is emptied before the first package is unloaded.
    for (auto& package : std::exchange(vABMAssetBundleInfos, {})) package->unload(true);
    assetBundleInfos.clear();
    QmObjectData::singleton()->clearObjectInfos();
}

QmApp::Offer QmApp::getAssetBundleInfo(const std::string& actor_id) const {
    // An empty id is reported, but the search still runs.
    failedIf(actor_id.empty(), "string.IsNullOrEmpty(actor_id)");
    return firstOf(assetBundleInfos, [&](const AssetBundleInfo& info) { return info.moId == actor_id; });
}

QmApp::Offer QmApp::findByFName(const std::string& fname) const {
    failedIf(fname.empty(), "string.IsNullOrEmpty(fname)");
    return firstOf(assetBundleInfos, [&](const AssetBundleInfo& info) { return contains(info.url, fname); });
}

// Needs an offer that isn't null and whose package isn't set yet; one that is already loaded is
// reported and left alone. The offer and the listener are held by value, so they last while the
// routine is suspended.
Routine QmApp::loadAssetBundleE(Offer _abInfo, Progress progress) {
    if (failedIf(_abInfo->assetBundle != null, "_abInfo.assetBundle != null  url=", _abInfo->url,
                 "  actorId(moid)=", _abInfo->moId, "  actorName=", _abInfo->name))
        co_return;
    const auto manager = AssetBundleManager::singleton();
    const AssetBundleManager::Info a = manager->loadAsync(_abInfo->url);
    manager->progress = std::move(progress);
    // The listener may not outlive this load, which the manager only sees to after a success.
    const ScopeExit forgetListener([manager] {
        if (manager) manager->progress = nullptr;
    });
    co_await a->wait();
    if (failedIf(!a->assetBundle, "a.assetBundle == null  url=", _abInfo->url)) co_return;
    // Recorded before the catalogue is read, so that unloadObjectPackages also frees a package
    // whose catalogue turns out unreadable or empty.
    vABMAssetBundleInfos.push_back(a);

    QmObjectData::AssetInfos entries;
    if (!guarded([&] { entries = QmObjectData::readCatalogue(a->assetBundle); }, a->assetBundle.entity())) co_return;
    for (auto& entry : entries) {
        // Set inside the loop, so an offer without entries doesn't count as loaded.
        _abInfo->assetBundle = a->assetBundle;
        entry.assetBundleInfo = _abInfo;
        entry.moId = _abInfo->moId;
    }
    QmObjectData::singleton()->addAssetInfos(_abInfo->type(), QmObjectData::withTitles(std::move(entries)));
}

// Not a coroutine itself: the lookup happens at the call, and the returned routine holds the offer
// rather than a reference to actor_id.
Routine QmApp::loadAssetBundleE(const std::string& actor_id, Progress progress) {
    const Offer info = getAssetBundleInfo(actor_id);
    if (!info) return nullptr;
    Log::info("actor_id=", actor_id);
    return loadAssetBundleE(info, std::move(progress));
}

Routine QmApp::loadAssetBundleByFNameE(const std::string& fname, Progress progress) {
    const Offer info = findByFName(fname);
    if (!info) return nullptr;
    Log::info("fname=", fname, "  info.url=", info->url);
    return loadAssetBundleE(info, std::move(progress));
}

// Fills the list on first use. If the file is missing, unreadable or holds no ids, the first offer
// of each default type is taken, at most four. With an empty registry the list stays empty and the
// next call tries again. Callers get the list itself, so their changes stay.
std::vector<std::string>& QmApp::autoLoadIds() {
    if (_autoLoadIds.empty())
        guarded([this] {
            const std::string path = autoLoadInfosPath();
            if (Files::exists(path)) _autoLoadIds = fromJson<AutoLoadInfosJ>(Files::readText(path)).actorIds;
        });
    if (_autoLoadIds.empty())
        for (std::string_view type : defaultObjectTypes)
            if (auto first =
                    firstOf(assetBundleInfos, [=](const AssetBundleInfo& info) { return info.type() == type; }))
                _autoLoadIds.push_back(first->moId);
    return _autoLoadIds;
}

bool QmApp::isAutoLoad(const std::string& actor_id) { return std::ranges::count(autoLoadIds(), actor_id) > 0; }

std::optional<std::string> QmApp::addAutoLoad(const std::string& actor_id, bool add) {
    std::vector<std::string>& ids = autoLoadIds();
    std::optional<std::string> dropped;
    if (add) {
        ids.push_back(actor_id);
        // With a, b, c, d and e stored, adding f drops a, which is returned; b to f remain.
        if (ids.size() > maxAutoLoad) {
            dropped = ids.front();
            ids.erase(ids.begin());
        }
    } else if (const auto found = std::ranges::find(ids, actor_id); found != ids.end()) {
        ids.erase(found);
    }
    saveAutoLoadIds();
    return dropped;
}

// Writes _autoLoadIds as it stands, without filling it first. A failed write is caught here and
// leaves the list in memory unchanged.
void QmApp::saveAutoLoadIds() const {
    guarded([this] {
        Files::writeText(autoLoadInfosPath(), toJson(AutoLoadInfosJ{_autoLoadIds}));
        Log::info("autoLoadInfosPath=", autoLoadInfosPath());
    });
}

void QmApp::removeAllAutoLoadIds() {
    // The list is empty after this, so the next autoLoadIds() picks the defaults again.
    _autoLoadIds.clear();
    saveAutoLoadIds();
}

void QmApp::deleteAutoLoadInfos() { Files::remove(autoLoadInfosPath()); }

std::string QmApp::autoLoadInfosPath() { return utilsFolder() + "/_autoLoadInfos.json"; }

void QmApp::openAutoLoadInfos() { Url::open(utilsFolder()); }

}  // namespace mavu
