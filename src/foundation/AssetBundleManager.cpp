/*
 * Downloads packages, decodes them and keeps one record per address. loadAsync returns a record at
 * once, while a routine fills it over later frames; finish then sets `done`, which waiters poll.
 * Failed loads leave the list, so asking again starts afresh.
 */
#include "foundation/AssetBundleManager.h"

#include "engine/io/WebRequest.h"
#include "engine/packages/Package.h"

namespace mavu {

Wait AssetBundleManager::AssetBundleInfo::wait() const {
    // The condition owns the record, so it outlives its removal from the manager while somebody
    // waits.
    return until([self = shared_from_this()] { return self->done; });
}

void AssetBundleManager::AssetBundleInfo::unload(bool unloadAllLoadedObjects) {
    // The handle is emptied first, so a second call finds no package to unload.
    if (const Ref<Package> package = std::exchange(assetBundle, nullptr)) package->unload(unloadAllLoadedObjects);
    // Has to stay last: the manager's list may hold the final reference to this record.
    if (singleton()) singleton()->remove(this);
}

void AssetBundleManager::onCreate() {
    registerSingleton();
    failedIf(!vAssetBundleInfos.empty(), "vAssetBundleInfos.Count > 0");
    vAssetBundleInfos.clear();
}

AssetBundleManager::Info AssetBundleManager::loadAsync(const std::string& url) {
    if (Info existing = get(url)) return existing;
    // Listed before the routine starts, so that a second request finds it and finish can remove
    // it. The copy of the pointer stays good when the vector grows.
    const Info abInfo = vAssetBundleInfos.emplace_back(std::make_shared<AssetBundleInfo>());
    abInfo->name = url;
    startRoutine(loadAsyncE(abInfo));
    return abInfo;
}

AssetBundleManager::Info AssetBundleManager::get(std::string_view name) const {
    for (const Info& info : vAssetBundleInfos)
        if (info->name == name) return info;
    return nullptr;
}

void AssetBundleManager::remove(const AssetBundleInfo* record) {
    std::erase_if(vAssetBundleInfos, [record](const Info& info) { return info.get() == record; });
}

Routine AssetBundleManager::loadAsyncE(Info abInfo) {
    constexpr float downloadShare = 0.5f;
    // Runs on every way out, including the early return. The routine takes the record by value,
    // which keeps it alive between frames.
    const ScopeExit end([&] { finish(abInfo); });
    Log::info("loadAsyncE  abInfo.name=", abInfo->name);

    const WebRequest www(abInfo->name, float(timeout));
    do {
        co_await nextFrame();
        // A download at 0.8 reports 0.4; decoding at 0.5 then reports 0.75.
        report(www.progress() * downloadShare);
    } while (!www.isDone());
    if (failedIf(www.failed(), "www.error=", www.error(), "\nabInfo.name=", abInfo->name)) co_return;

    PackageRequest decoding = PackageRequest::fromBytes(www.data());
    while (!decoding.isDone()) {
        co_await nextFrame();
        report(lerp(downloadShare, 1.f, decoding.progress()));
    }
    abInfo->assetBundle = decoding.package();
    failedIf(!abInfo->assetBundle, "abInfo.assetBundle == null\nabInfo.name=", abInfo->name);
}

// Ends through finish as well, but the caller supplies the record, and it is not added to the list
// here.
Routine AssetBundleManager::assetBundle_FromFileE(Info abInfo) {
    const ScopeExit end([&] { finish(abInfo); });
    PackageRequest request = PackageRequest::fromFile(abInfo->name);
    while (!request.isDone()) {
        co_await nextFrame();
        report(request.progress());
    }
    abInfo->assetBundle = request.package();
    failedIf(!abInfo->assetBundle,
             "AssetBundleManager.assetBundle_FromFileE  async.assetBundle=\nabInfo.name=", abInfo->name);
}

void AssetBundleManager::report(float fraction) {
    // Calls a copy, as the listener may replace `progress` while it runs.
    if (const auto listener = progress) guarded([&] { listener(fraction); }, this);
}

/// Also when the load is stopped half-way, so that nobody waits for ever.
void AssetBundleManager::finish(const Info& abInfo) {
    abInfo->done = true;
    // A failure keeps the listener; a success drops it, so it must be set again for the next load.
    if (!abInfo->assetBundle) return remove(abInfo.get());
    report(1);
    progress = nullptr;
}

void AssetBundleManager::describe(Class<AssetBundleManager>& c) {
    c.base<TSingleton>();
    c.field("timeout", &AssetBundleManager::timeout);
}

void AssetBundleView::load() { assetBundle = Package::loadFromFile(path); }

void AssetBundleView::unload() {
    if (!FAILED_IF(assetBundle == null)) assetBundle->unload(true);
}

void AssetBundleView::describe(Class<AssetBundleView>& c) {
    c.field("path", &AssetBundleView::path);
    c.handler("load", &AssetBundleView::load);
    c.handler("unload", &AssetBundleView::unload);
}

}  // namespace mavu
