/*
 * Runs the program around an embedded view, with which it exchanges JSON messages: `receive` picks
 * the handler by the message's method, and `tell` posts the other way. A visit begins in `open`,
 * which notes the model; preloadCompleted then sends the view its record, and openCompleted ends
 * in the visit or, after an error, in the launcher. state_ tracks this as Launcher, Opening or
 * Visiting, and several handlers act differently by it.
 */
#include "host/Host.h"

#include "engine/core/SceneData.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "engine/io/Paths.h"
#include "engine/packages/Package.h"
#include "engine/platform/HostChannel.h"
#include "engine/platform/Memory.h"
#include "engine/render/Rendering.h"
#include "host/screens/Launcher.h"

namespace mavu {
namespace {

Global<Ref<Host>> theHost;

}  // namespace

Ref<Host> Host::start(const HostOptions& options) {
    *theHost = SceneData::load("host/host")->get<Host>();
    // The host is registered before it begins, because the message callback set up in there finds
    // it through `current`.
    current()->begin(options);
    return current();
}

void Host::prepareStart(const HostOptions& options) {
    if (options.silent) return;
    // Runs without a host, so it asks the settings file directly whether this is the first run. It
    // shares modelAtStart with `begin`; if the two chose differently, the wrong package would be
    // prepared.
    if (const auto model = modelAtStart(options, !SettingsFile::isStored())) PackageRequest::prepare(model->path);
}

Ref<Host> Host::current() { return *theHost; }

std::optional<ModelEntry> Host::modelAtStart(const HostOptions& options, bool firstRun) {
    // A model named in the options wins over the first-run choice.
    if (!options.model.empty()) return Catalogue::model(options.model);
    // Needs a catalogue with at least one model. On later runs nothing is chosen and the launcher
    // shows.
    if (firstRun) return Catalogue::models().front();
    return std::nullopt;
}

void Host::begin(const HostOptions& options) {
    home_ = options.home;
    HostSettings defaults = HostSettings::ofSystem(home_);
    // Given defaults are read over those of the system, and both have to be in place before the
    // settings file is built on them.
    readData(defaults, options.defaults);
    settings_ = SettingsFile(defaults);
    if (!options.language.empty()) settings_.setForThisRun("language", options.language);
    // Comes after the option above, so that a language given for this run takes effect.
    Localization::setLanguage(settings().language);
    Rendering::setUnderlay(underlay);
    // The callback captures no host and looks it up for each message, so one that arrives while
    // there is none is dropped.
    HostChannel::provide(HostChannel::settings().bridgeClass, "zk2m", [](const std::string& json) {
        if (current()) current()->receive(json);
    });

    // The first frame need not wait for the disk to keep the mark that the program has run.
    if (settings_.isNew())
        startRoutine(Routine::of([this, storing = settings_.saveAside()]() mutable -> Routine {
            // The result is taken only once it is done, so the wait does not block a frame. An
            // error while taking it becomes a notice.
            co_await until([&] { return storing.isDone(); });
            attempt("设置未能保存", [&] { storing.take(); });
        }));
    // What a kill left of a copy into the host's own folders, which hold their files at most one folder down.
    for (const std::string& folder : {settings().album, settings().outbox, settings().syncFolder})
        Folders::removeUnfinishedWrites(folder, 1);
    // A silent start counts as a visit although no model was opened here, so a later
    // "openCompleted" does not record a model file.
    if (options.silent)
        state_ = State::Visiting;
    else if (const auto model = modelAtStart(options, settings_.isNew()))
        open(*model);
    else
        showLauncher();
}

void Host::receive(const std::string& json) {
    // Built once, on the first message. Two methods share `help`.
    static const std::map<std::string, void (Host::*)(const Data&)> answers{
        {"preloadCompleted", &Host::preloadCompleted},
        {"openCompleted", &Host::openCompleted},
        {"hidden", &Host::hidden},
        {"help", &Host::help},
        {"openFunctionDetail", &Host::help},
        {"selectImages", &Host::selectImages},
        {"saveToAlbum", &Host::saveToAlbum},
        {"shareContent", &Host::shareContent},
        {"archive", &Host::archive},
        {"refreshArchives", &Host::refreshArchives},
        {"downloadDependencies", &Host::downloadDependencies},
        {"CreatePaint", &Host::createPaint},
        {"SetPaintImage", &Host::setPaintImage},
    };
    const Data message = Data::parseJson(json);
    const auto answer = answers.find(message["method"].asText());
    // An unknown method is logged with the whole message and otherwise ignored.
    if (!failedIf(answer == answers.end(), "the host does not know the message ", json))
        (this->*answer->second)(message);
}

void Host::tell(const std::string& method, const Data& record) {
    // Method and record travel as one text, such as openFiguro^{"figuroId":...}, so a method name
    // must not contain the caret.
    HostChannel::post("m2zk", method + "^" + record.json());
}

// Turns an exception into a log entry and a notice on the screen. The caller is not told and
// carries on, so what follows must not depend on the work having succeeded.
void Host::attempt(const std::string& failure, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::warning(error.what());
        screens().notify(failure, error.what());
    }
}

void Host::open(const ModelEntry& model, const std::string& archive) {
    // "openCompleted" is not matched against a model, so with two openings under way the answer to
    // the first would be taken for the second.
    if (FAILED_IF(state_ == State::Opening, model.id)) return;
    model_ = model;
    archive_ = archive;
    painting_.reset();
    state_ = State::Opening;
    screens().closeAll();
    // Before the view has first reported, there is nothing to restart: its own "preloadCompleted"
    // will find the state Opening and go on from there.
    if (viewIsReady_) tell("restartOrbel");
}

void Host::preloadCompleted(const Data&) {
    viewIsReady_ = true;
    // With no model waiting, the view is merely marked as ready, and a later `open` restarts it.
    if (state_ != State::Opening) return;
    // The language goes out ahead of the model, so that the view has it when opening begins.
    tell("setVexaLanguage", Data::map({{"language", settings().language}}));
    tell("openFiguro", visitRecord());
}

Data Host::visitRecord() const {
    const HostSettings& s = settings();
    const Data shareTargets = Data::list({"folder"});
    // An empty user name is sent as it is, while the watermark falls back to "Mavu". The
    // watermark's title is the translated model name; figuroName stays untranslated.
    return Data::map({{"figuroId", model_.id},
                      {"figuroFileName", Path::fileName(model_.path)},
                      {"figuroName", model_.name},
                      {"modelURL", "file://" + model_.path},
                      {"objectInfos", Catalogue::offeredPackages()},
                      {"resourceURL", Paths::assets()},
                      {"gentlemanMode", s.gentlemanMode},
                      {"pcMode", s.pcMode},
                      {"tips", s.tips},
                      {"watermark", s.watermark},
                      {"watermarkName", s.userName.empty() ? "Mavu" : s.userName},
                      {"watermarkTitle", Localization::translate(model_.name)},
                      {"userName", s.userName},
                      {"imageSharePlatforms", shareTargets},
                      {"gifSharePlatforms", shareTargets},
                      {"mp4SharePlatforms", shareTargets},
                      {"optimize", s.optimize}});
}

void Host::openCompleted(const Data& message) {
    // Held back until now: after a failure it would be read into whichever model opens next.
    const std::string archive = std::exchange(archive_, {});
    if (const std::string error = message["error"].asText(); !error.empty()) return showLauncher(error);

    // Only a visit begun by `open` has set model_, so the file is remembered only when the state
    // was Opening.
    if (std::exchange(state_, State::Visiting) == State::Opening) rememberModelFile();
    screens().closeAll();
    // Compared with a freshly built HostSettings, so the view hears of the orientation only when
    // it differs from the built-in one.
    if (settings().screenOrientation != HostSettings().screenOrientation)
        tell("screenOrientation", Data::map({{"screenOrientation", settings().screenOrientation}}));
    // Sent last, when the model that the archive belongs to is open.
    if (!archive.empty())
        tell("archiveDownloadFinishX", Data::map({{"path", archive}, {"objectInfos", Catalogue::offeredPackages()}}));
}

void Host::rememberModelFile() {
    // Models of the catalogue are listed anyway; only files from elsewhere need remembering.
    if (std::ranges::count(Catalogue::models(), model_.path, &ModelEntry::path)) return;
    std::vector<std::string> files = settings().modelFiles;
    // Erasing before inserting keeps the list free of duplicates with the latest first: opening b
    // turns a, b, c into b, a, c.
    std::erase(files, model_.path);
    files.insert(files.begin(), model_.path);
    changeSetting("modelFiles", toData(files));
}

void Host::hidden(const Data&) {
    // While a model opens, "openCompleted" follows and says why.
    if (state_ != State::Opening) showLauncher();
}

void Host::showLauncher(const std::string& error) {
    // The exchange both sets the new state and tells whether a visit is being left. A failed
    // opening does not count as one.
    const bool visited = std::exchange(state_, State::Launcher) == State::Visiting;
    painting_.reset();
    screens().closeAll();
    screens().show<Launcher>("launcher")->showModels(error);
    // A visit leaves its scene, figure and pictures freed in the heap, which would otherwise keep their pages.
    if (visited) Memory::giveBackFreed();
}

void Host::changeSetting(const std::string& key, const Data& value) {
    // If saving fails, the user gets a notice and the view is still told of the new value below.
    attempt("设置未能保存", [&] { settings_.set(key, value); });
    static const std::map<std::string, std::string> followed{
        {"language", "setVexaLanguage"}, {"optimize", "optimizeSetting"}, {"screenOrientation", "screenOrientation"}};
    // Just these keys concern the view. The key also names the value in the record: a new language
    // goes out as setVexaLanguage with {"language": ...}, while "modelFiles" is only stored.
    if (followed.contains(key)) tell(followed.at(key), Data::map({{key, value}}));
}

void Host::describe(Class<Host>& c) {
    c.field("underlay", &Host::underlay);
    // Given as the name of the state, and without a setter, so the state changes only through the
    // host's own methods.
    c.property("state", [](Host& host) { return enumName(host.state_); });
    c.property("settings", &Host::settings);
}

}  // namespace mavu
