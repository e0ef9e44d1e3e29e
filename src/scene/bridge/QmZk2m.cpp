/*
 * Passes JSON messages between the view and its host and runs the visit that such a message opens.
 * Outgoing calls build a record, turn it into text and end in zk2m. Incoming text enters at m2zk,
 * which splits off the method name, checks it and sends the rest to the handler registered under
 * that name in describe. A visit starts in openFiguro, which clears the scene, applies the
 * settings, loads the model and reports the outcome to the host. Archives may arrive meanwhile:
 * archiveDownloadFinishX waits for an actor, and takes the path kept by downloadDependencies when
 * its message brings none.
 */
#include "scene/bridge/QmZk2m.h"

#include "engine/core/Strings.h"
#include "engine/io/Localization.h"
#include "engine/io/Paths.h"
#include "engine/platform/HostChannel.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "foundation/NodusEx.h"
#include "scene/Services.h"
#include "scene/bridge/HostMessages.h"
#include "scene/bridge/QmConfig.h"
#include "scene/camera/QmCamera.h"
#include "scene/objects/QmSceneRoot.h"
#include "ui/events/UIScreenEvent.h"
#include "ui/loaders/ImageDownloader.h"
#include "ui/stock/Message.h"
#include "ui/stock/ProgressPanel.h"

namespace mavu {

namespace {

/// Text from outside may call these and nothing else.
constexpr std::string_view inMessages[] = {"openFiguro",
                                           "paintingImages",
                                           "selectedImages",
                                           "archiveDownloadFinishX",
                                           "refreshArchivesFinish",
                                           "screenOrientation",
                                           "setVexaLanguage",
                                           "optimizeSetting",
                                           "restartOrbel"};

// Turns a record from HostMessages.h into text and sends it with a log entry. It needs no QmZk2m
// object, because _zk2m is static.
template <class Record>
void tell(const Record& message) {
    QmZk2m::_zk2m(toJson(message));
}

std::string asUrl(const std::string& location) {
    return contains(location, "file:") || location.starts_with("jar:") ? location : "file://" + location;
}

// Works on its own copy, so the parsed message keeps the addresses as the host sent them.
std::vector<QmApp::AssetBundleInfo> withUrls(std::vector<QmApp::AssetBundleInfo> packages) {
    for (auto& package : packages) package.url = asUrl(package.url);
    return packages;
}

/// For a model that is opened while another visit is still on screen.
Routine replaceScreenBy(Ref<UIPanel> panel) {
    // The end of that visit may have started the same fade, which waits for a toast to go.
    co_await until([&] { return !UIManager::message()->activeSelf() && !panel->fading(); });
    // The fade that was waited for may have been this panel's own way in, and then there is
    // nothing left to replace.
    if (panel->visible()) co_return;
    if (auto current = UIManager::singleton()->getCurPanel(panel->channel)) co_await current->Out();
    co_await panel->In();
}

}  // namespace

// The host hears of the finished start in either case. With the test actor enabled the view then
// opens a visit by itself, one frame later.
void QmZk2m::onStart() {
    sendPreloadComplete();
    if (!QmApp::singleton()->testActorEnable()) return;
    startRoutine([this]() -> Routine {
        co_await nextFrame();
        test_openFiguro("", "", true);
    });
}

void QmZk2m::zk2m(const std::string& json) {
    guarded([&] { HostChannel::call("zk2m", json); });
}

void QmZk2m::_zk2m(const std::string& json) {
    Log::info("zk2m:\n", json);
    zk2m(json);
}

// Example: "refreshArchivesFinish^{...}" calls refreshArchivesFinish with "{...}". Text without a
// "^" is logged and dropped.
void QmZk2m::m2zk(const std::string& method_json) {
    Log::info("m2zk:", method_json);
    // The first "^" is the separator, so further ones inside the JSON reach the handler unchanged.
    const size_t caret = method_json.find('^');
    if (failedIf(caret == method_json.npos, "no \"^\" in the host's message ", method_json)) return;
    const std::string method = method_json.substr(0, caret);
    // The check comes before send because describe registers more handlers than the host may call,
    // among them m2zk itself and the test methods. A new message therefore needs an entry in
    // inMessages as well as a handler.
    if (failedIf(std::ranges::count(inMessages, method) == 0, "message ", method, " has no receiver  this=", this))
        return;
    send(method, method_json.substr(caret + 1), Receiver::Required);
}

void QmZk2m::sendPreloadComplete() { _zk2m(R"({"method":"preloadCompleted"})"); }

// An empty text reports success.
void QmZk2m::sendOpenCompleted(const std::string& error) { tell(OpenCompletedJ{error}); }

void QmZk2m::hidden() { tell(HiddenJ()); }

// The media type is sent in lower case, so "MP4" goes out as "mp4"; the other values are passed on
// as given.
void QmZk2m::shareContent(const std::string& platform, const std::string& mediaType, const std::string& url,
                          const std::string& iconUrl) {
    tell(ShareContentJ{platform, toLower(mediaType), url, iconUrl});
}

void QmZk2m::saveToAlbum(const std::string& url, const std::string& mediaType) {
    tell(SaveToAlbumJ{toLower(mediaType), url});
}

void QmZk2m::selectImages(bool multi) {
    // Cleared before the message goes out: an answer that came back during the call would
    // otherwise be wiped, and whoever waits for it would wait on.
    _selectedImageUrls.reset();
    tell(SelectImagesJ{multi});
}

void QmZk2m::openFunctionDetail(const std::string& functionName) { tell(openFunctionDetailJ{functionName}); }

// The id of the current actor is added here, so callers give only what belongs to the archive.
void QmZk2m::archiveHandle(const std::string& handle, const std::string& path, const ArchiveNames& info) {
    tell(ArchiveInfoJ{handle, path, info.tag, info.name, info.actorName, QmApp::singleton()->actorId});
}

// Remembers one path at a time: a second call before the packages arrive replaces the first path.
// It is kept before the message is sent, so that it is there whenever the answer comes.
void QmZk2m::downloadDependencies(const std::vector<QmArchive::DependencieInfo>& ds, const std::string& path) {
    path_byDownloadDependencies = path;
    DependenciesJ message;
    for (auto& dependency : ds) message.ds.push_back(dependency.actorId);
    tell(message);
}

void QmZk2m::refreshArchives() {
    Log::info("refreshArchives");
    tell(RefreshArchives{QmApp::singleton()->actorId});
}

void QmZk2m::helpHandle(const std::string& handle) { tell(HelpInfoJ{handle}); }

void QmZk2m::setPaintImage(const std::string& url) { tell(SetPaintImageJ{url}); }

void QmZk2m::createPaintInfo(const std::string& url) { tell(CreatePaintInfoJ{url}); }

// The text is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
Routine QmZk2m::openFiguro(std::string json) {
    Log::info("openFiguro");
    // Read first: a message that makes no sense must not cost the user the open scene.
    const auto visit = fromJson<OpenFiguroJ>(json);
    // Reset before the first wait, so an archive that arrives while the model is loading can still
    // set it to true for this visit.
    openByArchive = false;
    const auto app = QmApp::singleton();
    // Clearing ends before the settings and packages of the new visit go in, so nothing it removes
    // can belong to them.
    co_await app->clearAll();
    applySettings(visit);
    app->initAssetBundleInfos(withUrls(visit.objectInfos));

    const auto progress = ProgressPanel::singleton();
    progress->progressTextFormat = "人偶加载中 {0} ...";
    // On a panel that is already up the load simply goes on; the fade is needed only when
    // something else is on screen.
    if (!progress->visible()) co_await replaceScreenBy(progress->thisPanel());
    std::string error;
    if (app->testActorEnable()) {
        app->startTestActor();
        progress->setProgress(1);
        co_await realSeconds(0.1f);
    } else {
        // loadModel yields a text only when it fails. After a success there is no value, and the
        // still empty `error` is kept.
        error = (co_await loadModel(visit)).valueOr(error);
    }
    // Sent for both outcomes. After a failure the routine ends with the progress panel still up
    // and the main panel unopened.
    sendOpenCompleted(error);
    if (!error.empty()) co_return;

    co_await nextFrame();
    co_await progress->Out();
    if (auto mainPanel = workspace().mainPanel()) co_await mainPanel->In();
    // The start leaves much freed behind it: scene data, the package's files, pictures that were decoded and uploaded.
    // Pictures that are drawn already, or only in panels yet to be opened, are held as their files till then.
    Texture2D::packAll();
    // Comes after packAll, so that memory freed by the packing is given back too.
    Memory::giveBackFreed();
    Log::info("ready to pose");
}

// Copies the visit's settings to the configuration and the workspace. An empty watermark name
// falls back to the user's name and an empty title to figuroName, so a visit with userName "A" and
// no watermarkName is marked "A".
void QmZk2m::applySettings(const OpenFiguroJ& visit) {
    const auto config = QmConfig::singleton();
    config->resourceURL = visit.resourceURL;
    config->gentlemanMode = visit.gentlemanMode;
    config->pcMode = visit.pcMode;
    config->userName = visit.userName;
    OnOptimizeSetting(visit.optimize);
    workspace().setTips(visit.tips);
    workspace().setWatermark(visit.watermark, visit.watermarkName.empty() ? visit.userName : visit.watermarkName,
                             visit.watermarkTitle.empty() ? visit.figuroName : visit.watermarkTitle);
    workspace().setSharePlatforms({visit.imageSharePlatforms, visit.gifSharePlatforms, visit.mp4SharePlatforms});
}

// Drives the loader by hand, one step a frame, so that the progress can be shown and the user can
// break off between steps. It yields a value only on failure.
Routine QmZk2m::loadModel(OpenFiguroJ visit) {
    const auto progress = ProgressPanel::singleton();
    const std::string url = asUrl(visit.modelURL);
    const Routine loader =
        QmApp::singleton()->loadAndCreateActorE(url, visit.figuroName, visit.figuroId, visit.figuroFileName);
    // A `quit` left over from an earlier visit would end the loop after the first step.
    progress->quit = false;
    while (loader.step() && !progress->quit) {
        // A loader that has given no value yet, or a negative one, shows as 0.
        progress->setProgress(std::max(0.f, loader.value().valueOr(0.f)));
        co_await nextFrame();
    }
    // After a quit the loader still has steps left, which must not run on. If no actor exists by
    // then, the quit is reported below like a failed load.
    loader.stop();

    // The progress reaches 1 before the model exists, so it does not tell success.
    if (QmSceneRoot::singleton()->actorRoot && !loader.failed()) co_return;
    const std::string error =
        concat("open faid!  figuroId=", visit.figuroId, "  figuroName=", visit.figuroName, "  modelURL=", url);
    Log::error(error);
    co_yield atOnce(error);
}

// Registers the packages that came and then reads the archive they belong to. The message may
// carry an archive, packages or both; the toast appears only when it names an archive.
Routine QmZk2m::archiveDownloadFinishX(std::string json) {
    openByArchive = true;
    auto download = fromJson<archiveDownloadFinishJ>(json);
    if (!download.path.empty()) UIManager::message()->show("Pose读取中...");
    const auto app = QmApp::singleton();
    // An archive can arrive while the model is still loading, and it is held back here until an
    // actor has its id.
    co_await until([app] { return !app->actorId.empty(); });
    co_await seconds(1.5f);

    // The packages are made known before readArchive, so what the archive refers to can be found.
    app->addAssetBundleInfos(withUrls(download.objectInfos));
    // A message without a path answers downloadDependencies, whose path is taken out here and so
    // used once. A message with its own path leaves the remembered one in place.
    const std::string path = download.path.empty() ? std::exchange(path_byDownloadDependencies, {}) : download.path;
    if (failedIf(path.empty(), "string.IsNullOrEmpty(path)")) co_return;
    // The host hands archives over in these folders only, and a path that leads anywhere else would be read.
    const bool handedOver = Path::isInside(path, QmApp::persistentDataPath() + "/archive") ||
                            Path::isInside(path, ImageDownloader::cachingFolder());
    // A zero byte could cut the log line short, so it is written out as the two characters \0.
    if (!failedIf(!handedOver,
                  "path outside the download folders  path=", replaceAll(path, std::string(1, '\0'), "\\0")))
        workspace().readArchive(path);
}

// Type 1 reports the end of a refresh; any other value opens the archive panel.
void QmZk2m::refreshArchivesFinish(const std::string& json) {
    if (fromJson<RefreshArchivesFinishJ>(json).refreshType == 1)
        workspace().refreshArchiveFinish();
    else
        workspace().showArchivePanel();
}

void QmZk2m::screenOrientation(const std::string& json) {
    const int orientation = fromJson<ScreenOrientationJ>(json).screenOrientation;
    // The number comes from outside, so its range is checked before the cast makes an enum value
    // of it. AutoRotation is the highest one accepted.
    if (FAILED_IF(orientation < 0 || orientation > int(ScreenOrientation::AutoRotation), orientation)) return;
    Screen::setOrientation(ScreenOrientation(orientation));
    Log::info(Screen::orientation());
    // From now on the host alone decides.
    if (auto mainPanel = workspace().mainPanel()) mavu::destroy(mainPanel->get<UIScreenOrientation>());
}

Routine QmZk2m::setVexaLanguage(std::string json) {
    co_await seconds(0.1f);
    Log::info("setVexaLanguage : ", json);
    Localization::setLanguage(fromJson<LanguageSetting>(json).language);
    Log::info("CurrentLanguage = ", Localization::language());
}

void QmZk2m::optimizeSetting(const std::string& json) {
    OnOptimizeSetting(fromJson<optimizeSettingClass>(json).optimize);
}

// Both openFiguro and optimizeSetting come through here, which keeps the stored flag and the
// camera's rendering path in step. The main camera must exist by then.
void QmZk2m::OnOptimizeSetting(bool isOpt) {
    QmConfig::singleton()->optimize = isOpt;
    QmCamera::singleton()->mainCamera()->setRenderingPath(isOpt ? RenderingPath::Deferred : RenderingPath::Forward);
}

// Answers with the same message as a fresh start, one frame after the request.
Routine QmZk2m::restartOrbel() {
    co_await nextFrame();
    sendPreloadComplete();
}

// The quoted handler names are the ones that m2zk looks up through send, so renaming a method must
// leave the name of a host message as it is.
void QmZk2m::describe(Class<QmZk2m>& c) {
    c.base<TSingleton>();
    c.property("hasPainting", &QmZk2m::hasPainting);
    c.property("openByArchive", &QmZk2m::openByArchive);
    c.property("selectedImageUrls", &QmZk2m::selectedImageUrls);
    c.handler("m2zk", &QmZk2m::m2zk);
    c.handler("openFiguro", &QmZk2m::openFiguro);
    c.handler("paintingImages", &QmZk2m::paintingImages);
    c.handler("selectedImages", &QmZk2m::selectedImages);
    c.handler("archiveDownloadFinishX", &QmZk2m::archiveDownloadFinishX);
    c.handler("refreshArchivesFinish", &QmZk2m::refreshArchivesFinish);
    c.handler("screenOrientation", &QmZk2m::screenOrientation);
    c.handler("setVexaLanguage", &QmZk2m::setVexaLanguage);
    c.handler("optimizeSetting", &QmZk2m::optimizeSetting);
    c.handler("restartOrbel", &QmZk2m::restartOrbel);

    c.field("gentlemanMode", &QmZk2m::gentlemanMode);
    c.field("actorUrl", &QmZk2m::actorUrl);
    c.field("archivePath", &QmZk2m::archivePath);
    c.field("objectUrl", &QmZk2m::objectUrl);
    c.field("objectAssetInfos", &QmZk2m::objectAssetInfos);
    c.field("test_selectedImageUrls", &QmZk2m::test_selectedImageUrls);
    c.handler("t_openFiguro_actor_ab", &QmZk2m::t_openFiguro_actor_ab);
    c.handler("t_openFiguro_object_ab", &QmZk2m::t_openFiguro_object_ab);
    c.handler("test_archiveDownloadFinish", &QmZk2m::test_archiveDownloadFinish);
    c.handler("test_paintingImage", &QmZk2m::test_paintingImage);
    c.handler("test_selectedImages", &QmZk2m::test_selectedImages);
    c.handler("test_screenOrientation", &QmZk2m::test_screenOrientation);
    c.handler("testRefreshArchivesFinish", &QmZk2m::testRefreshArchivesFinish);
}

}  // namespace mavu
