/*
 * Opens a model from a package and takes it down again. A loading routine reads the package into
 * vAssetBundle, loads its assets and takes the first as a template; createActor instantiates that
 * below the scene root, and initActor makes the result the open model. startTestActor joins at
 * initActor with an actor that needs no package. The steps share vAssetBundle, which has to be set
 * before loadActorAssetsE, takeActorTemplate or nameBuiltInProps runs. clearAll goes the other
 * way: objects first, then packages.
 */
#include "scene/bridge/QmApp.h"

#include "engine/core/Strings.h"
#include "engine/io/Localization.h"
#include "engine/io/Paths.h"
#include "engine/io/WebRequest.h"
#include "engine/packages/Package.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/effects/Highlighter.h"
#include "foundation/NodusEx.h"
#include "foundation/textures/GraphicsEx.h"
#include "scene/actor/QmActor.h"
#include "scene/bridge/QmZk2m.h"
#include "scene/objects/QmObject.h"
#include "scene/objects/QmSceneRoot.h"
#include "tween/audio/AudioManager.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanelFader.h"
#include "ui/stock/Message.h"

namespace mavu {

namespace {

// Last values of a loading routine. The failure is negative, so it can't be mistaken for progress,
// which runs from 0 to 1.
constexpr float loaded = 1, failed = -1;

// Tells the Highlighter which renderers count: meshes and skinned meshes on the default layer.
// Other kinds of renderer, and meshes on other layers, are passed over.
bool isOutlined(Renderer& renderer) {
    return renderer.layer() == Layer::Default &&
           (dynamic_cast<MeshRenderer*>(&renderer) || dynamic_cast<SkinnedMeshRenderer*>(&renderer));
}

void reportFailedRequest(const WebRequest& request, const std::string& url) {
    // With a status the request counts as finished and its error text is added; without one the
    // state reads "Error" and the message stays empty.
    const std::optional<int> status = request.refusal();
    const std::string text =
        concat("request.State=", status ? "Finished" : "Error", "\nactorABUrl=", url, "\nResponse.StatusCode=", status,
               "\nResponse.Message=", status ? request.error() : "");
    Log::warning(text);
    UIManager::message()->show(Localization::translate("加载失败") + text);
}

}  // namespace

void QmApp::onCreate() {
    registerSingleton();
    if (blitMaterial) GraphicsEx::setBlitMaterial(blitMaterial->copy());
    if (testRoot()) testRoot()->setActive(false);
    Log::info(Screen::width(), "x", Screen::height());
    Highlighter::setRendererFilter(isOutlined);
}

std::string QmApp::persistentDataPath() { return Paths::data() + "/modelresource"; }

Routine QmApp::loadAndCreateActorE(std::string actorUrl, std::string actor_name, std::string actor_id,
                                   std::string figuroFileName) {
    // The prefix alone decides: "jar:" addresses are opened as package files, everything else goes
    // through a web request.
    if (actorUrl.starts_with("jar:")) return assetBundle_FromFileE(actorUrl, actor_name, actor_id, figuroFileName);
    return downloadAndCreateActorE(actorUrl, actor_name, actor_id, figuroFileName);
}

Routine QmApp::assetBundle_FromFileE(std::string url, std::string actor_name, std::string actor_id,
                                     std::string figuroFileName) {
    // Reading fills the first 0.9 of the progress and the assets the rest: a half-read file yields
    // 0.45, half-loaded assets 0.95.
    PackageRequest reading = PackageRequest::fromFile(url);
    while (!reading.isDone()) co_yield 0.9f * reading.progress();
    vAssetBundle = reading.package();
    if (failedIf(!vAssetBundle, "QmApp.assetBundle_FromFileE  async.assetBundle=\nurl=", url)) co_return;

    co_await loadActorAssetsE(0.9f);
    const Ref<Transform> actor = takeActorTemplate();
    if (!failedIf(!actor, "downloadAndCreateActorE async.asset == null  url=", url))
        createActor(actor, actor_name, actor_id, figuroFileName);
    co_yield actor ? loaded : failed;
}

// The strings are taken by value because the routine is suspended between frames and must not
// depend on the caller's copies.
Routine QmApp::downloadAndCreateActorE(std::string actorUrl, std::string actor_name, std::string actor_id,
                                       std::string figuroFileName) {
    // Stays null on each failure below, so that they all end in the same branch.
    Ref<Transform> actor;
    const WebRequest request(actorUrl);
    while (!request.isDone()) co_yield request.progress();

    if (request.failed()) {
        reportFailedRequest(request, actorUrl);
    } else {
        Log::info("loadAndCreateActorE  actorUrl=", actorUrl, "\nsize=", request.data().size(),
                  "\nIsFromCache=False\ncachePath=");
        // The progress starts over here after the download: reading takes 0 to 0.8, the assets 0.8
        // to 1.
        PackageRequest reading = PackageRequest::fromBytes(request.data());
        while (!reading.isDone()) co_yield 0.8f * reading.progress();
        vAssetBundle = reading.package();
        if (!failedIf(!vAssetBundle, "downloadAndCreateActorE async.assetBundle == null  actorUrl=", actorUrl)) {
            co_await loadActorAssetsE(0.8f);
            actor = takeActorTemplate();
            failedIf(!actor, "downloadAndCreateActorE async.asset == null  actorUrl=", actorUrl);
        }
    }

    if (actor) {
        // Has to come before createActor, since it writes the names and icons into the template
        // that is instantiated there.
        nameBuiltInProps(actor);
        createActor(actor, actor_name, actor_id, figuroFileName);
    } else {
        QmZk2m::singleton()->hidden();
    }
    co_yield actor ? loaded : failed;
}

// Steps the package's own routine by hand to rescale its progress: from 0.8, a half-done load
// yields 0.9. A step without a value counts as 0 and yields `from`. The assets are fetched later,
// by loadAll().
Routine QmApp::loadActorAssetsE(float from) {
    const Routine loading = vAssetBundle->loadAllE();
    while (loading.step()) co_yield lerp(from, 1.f, loading.value().valueOr(0.f));
}

// Looks at the first asset alone; if it isn't a scene object, the package is given up even when a
// later asset would be one. After a null result vAssetBundle is null too, so callers must not use
// it.
Ref<Transform> QmApp::takeActorTemplate() {
    const auto assets = vAssetBundle->loadAll();
    if (auto first = assets.empty() ? nullptr : assets.front().as<SceneObject>()) return first->transform();
    unloadActorPackage();
    return nullptr;
}

// Matches props to assets by name. For a prop "cup", a texture "cup" becomes the icon, and an
// asset named "cup;Mug;Kitchen" gives objName "Mug" and tagName "Kitchen". Names that the prop
// already has are kept.
void QmApp::nameBuiltInProps(const Ref<Transform>& actorTemplate) const {
    const auto assets = vAssetBundle->loadAll();
    for (auto& prop : actorTemplate->getAllInChildren<QmObject>()) {
        const auto isIcon = [&](auto& asset) { return asset.template as<Texture>() && asset->name() == prop->name(); };
        if (const auto icon = std::ranges::find_if(assets, isIcon); icon != assets.end()) {
            // The package makes the sprite, and so frees it too.
            prop->_ol_icon = vAssetBundle->load<Sprite>((*icon)->name());
            prop->_ol_icon->pivot = Vector2::zero;
        }

        // The added ";" keeps "cup" from matching "cup2;Mug;Kitchen".
        const auto isLabel = [&](auto& asset) { return asset->name().starts_with(prop->name() + ";"); };
        const auto label = std::ranges::find_if(assets, isLabel);
        const auto parts = label == assets.end() ? std::vector<std::string>() : split((*label)->name(), ';');
        // Also covers a missing label, which leaves no parts at all.
        if (parts.size() != 3) continue;
        if (prop->objName.empty()) prop->objName = parts[1];
        if (prop->tagName.empty()) prop->tagName = parts[2];
    }
}

void QmApp::createActor(const Ref<Transform>& actorTemplate, const std::string& actor_name, const std::string& actor_id,
                        const std::string& figuroFileName) {
    auto actor = NodusEx::instantiateEx(actorTemplate, QmSceneRoot::singletonT(), false, false);
    actor->setName(actorTemplate->name());
    // The copy is switched on whatever state the template was in.
    actor->setActive(true);
    initActor(actor->transform(), actor_name, actor_id, figuroFileName);
}

void QmApp::initActor(const Ref<Transform>& actor, const std::string& actor_name, const std::string& actor_id,
                      const std::string& fileName) {
    // Stored before the broadcast below, so that whatever it reaches can already read the new
    // model's names.
    actorName = actor_name;
    actorId = actor_id;
    figuroFileName = fileName;
    // Only reported; the model is opened all the same.
    failedIf(actorName.empty(), "string.IsNullOrEmpty(actorName) == true");

    const auto root = QmSceneRoot::singleton();
    root->setActive(true);
    AudioManager::singleton()->setParent(Camera::main()->transform());
    root->actorRoot = actor;
    if (auto current = root->curActor()) current->initScene();
    for (auto& each : root->actors()) {
        // An actor's own name or tag wins; the model's name just fills the gaps.
        if (each->actorName.empty()) each->actorName = actorName;
        if (each->tagName.empty()) each->tagName = actorName;
    }
    UIManager::singleton()->broadcastMessageToAllPanels("onCreateActorComplete");
    root->objectRoot()->setSiblingIndex(-1);
}

Routine QmApp::clearAll() {
    // Lets fades end first. With no model and none under way, as at the start, the wait would only be lost time.
    if (vAssetBundle || UIManager::fader()->anyFading()) co_await realSeconds(UIManager::fader()->fadeTime());
    // Panels and scene children hear of the end while the model is still there, before the scene
    // root is cleared.
    UIManager::singleton()->broadcastMessageToAllPanels("onActorQuit");
    for (auto& child : QmSceneRoot::singletonT()->children())
        if (child) child->send("onActorQuit");
    co_await QmSceneRoot::singleton()->clear();

    actorName.clear();
    actorId.clear();
    // What is unloaded is freed a frame later; with nothing loaded there is nothing to wait for.
    const bool unloads = vAssetBundle || !vABMAssetBundleInfos.empty();
    // Both calls empty the fields that `unloads` was worked out from, so it can't be computed
    // after them.
    unloadActorPackage();
    unloadObjectPackages();
    if (unloads) co_await nextFrame();
}

void QmApp::unloadActorPackage() {
    // The field is emptied before the unloading, so a second call finds null and does nothing.
    if (auto package = std::exchange(vAssetBundle, nullptr)) package->unload(true);
}

void QmApp::startTestActor() {
    if (!testActorEnable()) return;
    // testActorEnable() has made sure that there is a first child.
    const auto actor = testRoot()->child(0);
    actor->setParent(find("sceneRoot"));
    Log::warning("!!! QmApp.singleton.testActor=", actor);
    // For a child named "A" this gives the name "A_中文", the id "A" and the file name "A_fileName".
    initActor(actor, actor->name() + "_中文", actor->name(), actor->name() + "_fileName");
}

void QmApp::describe(Class<QmApp>& c) {
    c.base<TSingleton>();
    c.field("blitMaterial", &QmApp::blitMaterial);
    c.property("actorName", &QmApp::actorName);
    c.property("actorId", &QmApp::actorId);
    c.property("figuroFileName", &QmApp::figuroFileName);
    c.property("vAssetBundle", &QmApp::vAssetBundle);
    c.property("autoLoadIds", &QmApp::autoLoadIds);
    c.handler("onPlay", &QmApp::onPlay);
    c.handler("onPause", &QmApp::onPause);
    c.handler("onQuit", &QmApp::onQuit);
    c.handler("openAutoLoadInfos", &QmApp::openAutoLoadInfos);
}

}  // namespace mavu
