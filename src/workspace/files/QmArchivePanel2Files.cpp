/*
 * Writes, reads, repairs and loads archives, each a scene with a record and a thumbnail beside it.
 * Both kinds of save go through writeArchive, which writes the scene first and the record last.
 * Reading passes from read to load to loadNow, with detours that load object packages first or ask
 * the host for a scene that is not here. A message to the host leaves its archive in saveAInfo,
 * saveAInfoPath and saveArchiveToggle, which hold one archive at a time, and refreshArchiveFinish
 * uses them up when the host answers.
 */
#include <fmt/chrono.h>

#include "engine/io/Files.h"
#include "engine/io/Guid.h"
#include "engine/io/Localization.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/widgets/controls/Toggle.h"
#include "foundation/files/FileTrouble.h"
#include "foundation/files/SystemIOEx.h"
#include "foundation/textures/Screenshot.h"
#include "foundation/textures/TextureEx.h"
#include "scene/Services.h"
#include "scene/bridge/QmConfig.h"
#include "scene/bridge/ViewCapture.h"
#include "scene/camera/QmCamera.h"
#include "scene/objects/QmSceneRoot.h"
#include "ui/stock/Message.h"
#include "ui/stock/MiniLoading.h"
#include "workspace/files/QmArchivePanel2.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {

namespace {

using Dependency = QmArchive::DependencieInfo;

// Leaves figuroFileName, upload and dependencies at their defaults; a caller that needs them fills
// them in.
QmArchivePanel2::ArchiveInfo infoOfOpenModel(std::string name, std::string tag) {
    QmArchivePanel2::ArchiveInfo info;
    info.name = std::move(name);
    info.tag = std::move(tag);
    info.actorName = QmApp::singleton()->actorName;
    info.figuroId = QmApp::singleton()->actorId;
    return info;
}

void logDependency(std::string_view step, const Dependency& d) {
    Log::info(step, " actorId(moid)=", d.actorId, "  fileName=", d.fileName, "  actorName=", d.actorName,
              "  assetType=", d.assetType);
}

// The id is preferred to the file name. A package known by neither is logged and skipped without
// an exception, so a loop over several packages goes on with the next one.
Routine loadPackage(Dependency d) {
    logDependency("loadDependencies", d);
    const auto app = QmApp::singleton();
    const bool byId = !d.actorId.empty() && app->hasAssetBundle(d.actorId);
    if (failedIf(!byId && !app->hasAssetBundleByFName(d.fileName), "loadDependencies not find: d.actorId(moid)=",
                 d.actorId, "  d.actorName=", d.actorName, "  d.assetType=", d.assetType))
        co_return;
    MiniLoading::Using loading(
        formatText(Localization::translate("正在加载 [{0}] ..."), Localization::translate(d.actorName)), true);
    // Holding the indicator by reference is sound, because this routine's frame, and the indicator
    // in it, lasts until the awaited load has ended.
    const auto progress = [&loading](float fraction) { loading.setProgress(fraction); };
    co_await (byId ? app->loadAssetBundleE(d.actorId, progress) : app->loadAssetBundleByFNameE(d.fileName, progress));
}

// An empty id or file name never counts as a match, so an entry with neither is not offered.
bool isOffered(const Dependency& d) {
    const auto app = QmApp::singleton();
    return (!d.actorId.empty() && app->hasAssetBundle(d.actorId)) ||
           (!d.fileName.empty() && app->hasAssetBundleByFName(d.fileName));
}

// Local time. The automatic save and the rebuilding of its record both take the day from here, so
// a rebuilt name has the same form as the first one.
std::string dayOf(std::time_t time) { return fmt::format("{:%Y_%m_%d}", fmt::localtime(time)); }

/// None when it is missing or damaged.
std::optional<QmArchivePanel2::ArchiveInfo> recordOf(const std::string& infoPath) {
    // Unlike getArchiveInfo this only probes: it writes nothing and rebuilds nothing, so
    // repairFolder can ask it about each file.
    try {
        return fromJson<QmArchivePanel2::ArchiveInfo>(Files::readText(infoPath));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void showLoadError(const std::string& error) {
    if (!error.empty()) UIManager::message()->show(QmArchive::translated(error));
}

}  // namespace

// Entries without an id do not count, so a list that holds only such entries gives false, as an
// empty list does.
void QmArchivePanel2::ArchiveInfo::setDependencies(const std::vector<Dependency>& list) {
    dependencies = std::ranges::any_of(list, [](const Dependency& d) { return !d.actorId.empty(); });
}

void QmArchivePanel2::ArchiveInfo::describe(Class<ArchiveInfo>& c) {
    c.field("tag", &ArchiveInfo::tag);
    c.field("name", &ArchiveInfo::name);
    c.field("actorName", &ArchiveInfo::actorName);
    c.field("figuroId", &ArchiveInfo::figuroId);
    c.field("figuroFileName", &ArchiveInfo::figuroFileName);
    c.field("upload", &ArchiveInfo::upload);
    c.field("dependencies", &ArchiveInfo::dependencies);
}

std::string QmArchivePanel2::rootPath() { return QmApp::persistentDataPath() + "/archive"; }

// Gives the number before the increase: with 4 stored it returns 4 and stores 5. The count is kept
// per actor id and saved at once, so a number is not handed out again after a restart.
int QmArchivePanel2::newIndex() {
    const std::string key = QmApp::singleton()->actorId + ".archive";
    const int index = Preferences::getInt(key);
    Preferences::setInt(key, index + 1);
    Preferences::save();
    return index;
}

// The guid keeps two saves of one model from sharing a name. The id goes through asNamePart
// because it becomes part of a file name.
std::string QmArchivePanel2::newFileName() {
    return concat(MAVU, Path::asNamePart(QmApp::singleton()->actorId), "_", newGuid(), ".json");
}

std::string QmArchivePanel2::infoPath(const std::string& fullPath) {
    return Path::withExtension(fullPath, AInfoFileType);
}

std::string QmArchivePanel2::thumbnailPath(const std::string& fullPath) {
    return Path::withExtension(fullPath, ".jpg");
}

// For "a/x.json" these are "a/x.json", "a/x.ainfo", "a/x.jpg" and "a/x_bg.png". Nothing checks
// that they exist, so whoever removes them has to cope with one that is absent.
std::vector<std::string> QmArchivePanel2::filesOf(const std::string& fullPath) {
    return {fullPath, infoPath(fullPath), thumbnailPath(fullPath), Path::withExtension(fullPath, "") + "_bg.png"};
}

// A getter that may write: the missing, empty and damaged cases all fall through to the rebuild,
// which stores a new record. Only DataError is caught here, so another exception from reading
// reaches the caller.
QmArchivePanel2::ArchiveInfo QmArchivePanel2::getArchiveInfo(const std::string& fullPath) {
    const std::string path = infoPath(fullPath);
    const bool exists = Files::exists(path);
    if (!failedIf(!exists, "File.Exists(fullPath) == false  fullPath=", path)) {
        const std::string json = Files::readText(path);
        if (!failedIf(json.empty(), "string.IsNullOrEmpty(json) == true  fullPath=", path)) {
            try {
                return fromJson<ArchiveInfo>(json);
            } catch (const DataError& damage) {
                Log::error("damaged  fullPath=", path, "  ", damage.what());
            }
        }
    }
    if (auto rebuilt = rebuildArchiveInfo(fullPath)) return *rebuilt;
    // Nothing to learn the owner from: a damaged record stays as it is, for what it may still tell.
    if (!exists) saveNewArchive(fullPath, {});
    return {};
}

// Gives none, and writes nothing, when the scene is absent or names no owner. A rebuilt record has
// upload and dependencies at false, since neither is looked up here.
std::optional<QmArchivePanel2::ArchiveInfo> QmArchivePanel2::rebuildArchiveInfo(const std::string& fullPath) {
    if (!Files::exists(fullPath)) return std::nullopt;
    const auto owner = QmArchive::readOwner(fullPath);
    if (!owner) return std::nullopt;

    // As the save that was cut short would have written it, but for the number of a saved one.
    const FileTime time = Files::creationTime(fullPath);
    // The prefix that auto_save puts before the file name; it is what tells the two kinds of save
    // apart once the record is lost.
    const bool automatic = Path::fileName(fullPath).starts_with("temp_");
    // The file time counts nanoseconds and the fraction is dropped: 2'500'000'000 becomes 2
    // seconds.
    const std::time_t seconds = std::time_t(time / 1'000'000'000);
    ArchiveInfo info;
    info.name = automatic ? "存档_" + dayOf(seconds) : ArchiveInfo().name;
    info.tag = automatic ? tempTag : owner->actorName;
    info.actorName = owner->actorName;
    info.figuroId = owner->actorId;
    Log::warning("archive info rebuilt  fullPath=", infoPath(fullPath), "  ajson=", toJson(info));
    Files::writeText(infoPath(fullPath), toJson(info));
    // Where the archive stood in the list.
    Files::setCreationTime(infoPath(fullPath), time);
    return info;
}

// Works in two passes. The first gives records back to scenes, the second looks at records whose
// scene is gone. Each repair and each removal is guarded by itself, so one file that fails does
// not keep the others from their turn.
void QmArchivePanel2::repairFolder() {
    if (!Folders::exists(rootPath())) return;
    for (const std::string& scene : Folders::files(rootPath(), "*.json"))
        if (!recordOf(infoPath(scene))) guarded([&] { rebuildArchiveInfo(scene); });
    // Neither here nor at the host: the rest of an archive whose deletion was cut short.
    for (const std::string& info : Folders::files(rootPath(), concat("*", AInfoFileType))) {
        const std::string scene = Path::withExtension(info, ".json");
        const auto record = recordOf(info);
        // With "x.json" gone, a readable "x.ainfo" with upload false leads to the removal of all
        // that filesOf names. With upload true it stays, because read can still ask the host for
        // that scene. An unreadable record stays too, as it cannot tell which case applies.
        if (Files::exists(scene) || !record || record->upload) continue;
        Log::warning("half an archive removed  fullPath=", scene);
        for (const std::string& file : filesOf(scene)) guarded([&] { Files::remove(file); });
    }
}

// Takes the path of the scene or of the record itself, since infoPath only swaps the extension;
// refreshArchiveFinish passes the latter.
void QmArchivePanel2::saveNewArchive(const std::string& fullPath, const ArchiveInfo& info) {
    Files::writeText(infoPath(fullPath), toJson(info), Timestamp::Keep);
}

// The path must name the same file as the one writeArchive puts together from rootPath, which
// places the thumbnail and the record beside this scene.
std::string QmArchivePanel2::save(const std::string& fName) {
    const std::string path = SystemIOEx::autoCreatePath(rootPath()) + "/" + fName;
    QmArchive::saveFile(path);
    return path;
}

// The thumbnail doubles as the sign of success: it is set only after scene, picture and record are
// written. In the other cases callers get null through valueOr, whether no model was open or a
// step failed. The arguments are taken by value, as the routine outlives the call that starts it.
Routine QmArchivePanel2::writeArchive(std::string fName, ArchiveInfo info) {
    const std::string path = rootPath() + "/" + fName;
    Ref<Texture2D> thumbnail;
    // After an opening that failed there is no model, and an archive could never be read back.
    if (QmApp::singleton()->actorId.empty()) co_return;
    // An exception from the save turns into false here. The capture is then skipped and the
    // removal below clears what was written so far.
    const bool sceneWritten = guarded([&] {
        save(fName);
        if (info.tag != tempTag) info.setDependencies(QmArchive::dependencies());
    });
    if (sceneWritten)
        co_await captureView(
            [&](Screenshot& shot) {
                TextureEx::save(shot.clampSize(QmConfig::IconSize).scaleTexture, thumbnailPath(path),
                                QmConfig::JpgQuality);
                // The record lists an archive, so it comes last: a kill before it leaves a scene that the next start
                // lists again, and never a row without a scene.
                if (guarded([&] { saveNewArchive(path, info); })) {
                    // The exchange takes the texture out of the shot, and from here on it belongs
                    // to whoever awaits this routine.
                    thumbnail = std::exchange(shot.scaleTexture, nullptr);
                    // Its row shows it as the file has it, which is how the list shows it later.
                    TextureEx::load(thumbnail, thumbnailPath(path));
                }
            },
            CaptureFor::Thumbnail);

    // Half an archive would be listed as one that the host has.
    if (!thumbnail)
        for (auto& file : filesOf(path)) guarded([&] { Files::remove(file); });
    co_yield atOnce(thumbnail);
}

// Keeps nothing in the pending fields and tells the host nothing, so it can run while an archive
// of on_save still waits for its answer.
Routine QmArchivePanel2::auto_save() {
    const std::string today = dayOf(std::time(nullptr));
    const auto [width, height] = QmCamera::singleton()->getSafeFrameWH();
    Log::info("3d to 2d img size:[", width, "x", height, "]");
    const std::string fName = "temp_" + newFileName();
    const Value thumbnail = co_await writeArchive(fName, infoOfOpenModel("存档_" + today, tempTag));
    // Null has two meanings here, a failed write or no open model. The check of actorId below
    // separates them, so that having no model is not reported as file trouble.
    const Ref<Texture2D> written = thumbnail.valueOr(Ref<Texture2D>());
    // Told once on a full disk, and not again at every drag.
    if (!QmApp::singleton()->actorId.empty()) {
        const std::string path = rootPath() + "/" + fName;
        if (written)
            FileTrouble::writeWorked(path);
        else
            FileTrouble::writeFailed(path, "the pose was not saved");
    }
    // No row takes the thumbnail over, so the ownership that writeArchive passed on ends here.
    mavu::destroy(written);
}

// Suspends until on_ok or on_cancel clears saveing; saveOK then tells which of them it was. The
// views are put back by the scope exit, so this also happens when the routine is stopped while it
// waits.
Routine QmArchivePanel2::frameThumbnail() {
    const auto showFraming = [this](bool framing) {
        // When the panel is hidden meanwhile, its views stay away.
        view()->setActive(!framing && visible());
        getView("view_save")->setActive(framing);
        if (auto mainPanel = workspace().mainPanel()) mainPanel->view()->setActive(!framing && mainPanel->visible());
    };
    showFraming(true);
    const ScopeExit restore([&] {
        if (!appIsQuitting()) showFraming(false);
    });
    // Both flags are set before the wait: with saveing still false it would end at once, and an
    // old saveOK would pass for a new consent.
    saveing = true;
    saveOK = false;
    co_await until([this] { return !saveing; });
}

Routine QmArchivePanel2::on_save() {
    co_await frameThumbnail();
    co_await nextFrame();
    if (!saveOK) co_return;

    const auto app = QmApp::singleton();
    // The number is drawn only after the user agreed, so cancelling uses none up. A write that
    // fails afterwards does.
    ArchiveInfo info = infoOfOpenModel(concat("未命名_", newIndex()), app->actorName);
    info.figuroFileName = app->figuroFileName;
    info.setDependencies(QmArchive::dependencies());
    const std::string fName = newFileName(), fullPath = rootPath() + "/" + fName;
    // Closing the sheet must not leave the archive without its thumbnail.
    const Value written = co_await app->startRoutine(writeArchive(fName, info));
    const auto thumbnail = written.valueOr(Ref<Texture2D>());
    if (!thumbnail) co_return UIManager::message()->show("存档保存失败");

    // What was written: reading it back could fail, and the archive is whole.
    saveAInfo = info;
    saveAInfoPath = infoPath(fullPath);
    Log::info("save path=", saveAInfoPath, "\najson=", toJson(saveAInfo));
    // The row has to be stored before the host is told, because refreshArchiveFinish does nothing
    // without it.
    saveArchiveToggle = addSavedRow(fullPath, saveAInfo, thumbnail);
    QmZk2m::singleton()->archiveHandle("save", fullPath, saveAInfo);
}

void QmArchivePanel2::on_ok() {
    saveing = false;
    saveOK = true;
}

// With both flags down, on_save resumes and leaves before it names or writes anything.
void QmArchivePanel2::on_cancel() { saveing = saveOK = false; }

void QmArchivePanel2::on_read() {
    // Rows may have been destroyed since they were selected, and the name is read from the first
    // one that is left.
    std::erase(vSelects, nullptr);
    if (!FAILED_IF(vSelects.empty())) read(std::string(vSelects.front()->name()));
}

// Without a selected row there is none to mark when a download ends, so a missing scene then goes
// to load as well, and the error is reported from there.
void QmArchivePanel2::read(const std::string& path) {
    Log::info("load  path=", path);
    std::erase(vSelects, nullptr);
    // A missing thumbnail costs only the picture of the row.
    if (vSelects.empty() || Files::exists(path))
        load(path);
    else
        requestDownload(path, vSelects.front());
}

void QmArchivePanel2::load(const std::string& path) {
    // The object browser loads the packages on its list when it is first shown, so a scene opened before that
    // would find its props unknown, and would be read twice.
    std::vector<Dependency> offered = QmArchive::unknownPackagesOf(path);
    // Of an offered package A and an unknown package B, only A is loaded beforehand; B is left to
    // loadDependencies, which can ask the host for it.
    std::erase_if(offered, [](const Dependency& d) { return !isOffered(d); });
    if (offered.empty()) return loadNow(path);
    // The lambda gets all it needs as parameters and captures nothing: it is a temporary that is
    // gone when the routine resumes, while parameters live in the routine's own frame.
    QmApp::singleton()->startRoutine([](Ref<QmArchivePanel2> self, std::string path, auto packages) -> Routine {
        for (auto& d : packages) co_await loadPackage(d);
        // The panel may be destroyed while packages load, hence the test.
        if (self) self->loadNow(path);
    }(this, path, std::move(offered)));
}

void QmArchivePanel2::loadNow(const std::string& path) {
    const auto root = QmSceneRoot::singleton();
    const std::string error = QmArchive::load(path, [root] { root->clearObjects(); });
    // With dependencies left over, this error is not shown, because loadDependencies loads the
    // scene again and reports the result of that attempt.
    if (QmArchive::dependencies().empty())
        showLoadError(error);
    else
        QmApp::singleton()->startRoutine(loadDependencies(path));

    root->setSelectObject(nullptr);
    root->updateAllHelpers();
    QmMainPanel::singleton()->followLens();
    UIManager::singleton()->updateCurUIPanel();
    if (root->objects().empty()) QmApp::singleton()->bindSwich();
}

// Only prepares and sends the request; no scene is loaded here. The pending fields are filled
// before the host is called, as its answer is matched to them.
void QmArchivePanel2::requestDownload(const std::string& path, const Ref<Toggle>& row) {
    saveAInfo = getArchiveInfo(path);
    saveAInfoPath = infoPath(path);
    saveArchiveToggle = row;
    QmSceneRoot::singleton()->clearObjects();
    UIManager::message()->show("动作文件下载中, 请等待...");
    QmZk2m::singleton()->archiveHandle("download", path, saveAInfo);
}

Routine QmArchivePanel2::loadDependencies(std::string filePath) {
    const auto app = QmApp::singleton();
    // A copy, since the routine suspends between packages and the second load below may replace
    // the list.
    const std::vector<Dependency> needed = QmArchive::dependencies();
    std::vector<Dependency> missing;
    for (auto& d : needed) {
        logDependency("add.dependencies", d);
        // An entry without an id cannot be asked for, so it is not counted as missing; loadPackage
        // later tries its file name and logs it if that is unknown.
        if (!d.actorId.empty() && !app->hasAssetBundle(d.actorId) && !app->hasAssetBundleByFName(d.fileName))
            missing.push_back(d);
    }
    // A single missing package is enough to put off the whole second load. The path goes along so
    // that the archive can be read again after the download.
    if (!missing.empty()) co_return QmZk2m::singleton()->downloadDependencies(missing, filePath);

    for (auto& d : needed) co_await loadPackage(d);
    // Does not look at the dependencies again, so a package that still fails cannot start another
    // round.
    const std::string error = QmArchive::load(filePath);
    QmSceneRoot::singleton()->setSelectObject(nullptr);
    QmSceneRoot::singleton()->updateAllHelpers();
    showLoadError(error);
}

void QmArchivePanel2::refreshArchiveFinish() {
    if (FAILED_IF(saveArchiveToggle == null)) return;
    // It may have been renamed or regrouped since.
    guarded([this] { saveAInfo = getArchiveInfo(saveAInfoPath); });
    saveAInfo.upload = true;
    // The exchanges empty the pending fields, so a second answer for the same archive stops at the
    // check above.
    saveNewArchive(std::exchange(saveAInfoPath, {}), std::exchange(saveAInfo, {}));
    showUploadState(std::exchange(saveArchiveToggle, nullptr), true, false);
}

}  // namespace mavu
