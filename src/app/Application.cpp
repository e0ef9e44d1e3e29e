#include "app/Application.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneData.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "engine/io/Paths.h"
#include "engine/io/ThreadPool.h"
#include "engine/render/assets/Loaders.h"
#include "engine/widgets/text/FontFace.h"
#include "host/Host.h"
#include "scene/bridge/QmApp.h"
#include "workspace/files/QmArchivePanel2.h"

#include <cstdio>
#include <system_error>

namespace mavu {
namespace {

/// The main scene's nodes take some ten milliseconds to free, which the first frame need not wait for.
void freeAside(std::vector<Data> nodes) {
    auto spent = std::make_shared<std::vector<Data>>(std::move(nodes));
    if (!ThreadPool::shared().post([spent] { spent->clear(); })) spent->clear();
}

}  // namespace

Application::ReadAhead::ReadAhead(const Options& options) {
    if (options.scene != mainScene) return;
    // The folders of which the main scene reads every file before its first frame.
    Resources::readAhead({"", "templates", "scenes", "scenes/ui", "screens", "screens/main", "screens/paint", "brushes",
                          "handles", "flares", "translations"});
    readPicturesAhead({"brushes/icons", "brushes/tips", "materials/icons", "materials/sets", "cookies", "flares",
                       "sprites", "outlines"});
    try {
        fonts_ = std::async(std::launch::async, FontFace::openAhead);
    } catch (const std::system_error&) {
        // They open on first use.
    }
}

void Application::ReadAhead::awaitFonts() {
    if (fonts_.valid()) fonts_.get();
}

Application::ReadAhead::~ReadAhead() {
    Resources::stopReadingAhead();
    stopReadingPicturesAhead();
}

Engine::Options Application::engineOptions(const Options& options) {
    Engine::Options engine = options.engine;
    engine.registerMore = [this, &options] {
        registerFloors();
        if (!options.host.language.empty()) Localization::setLanguage(options.host.language);
        if (options.prepare) options.prepare();
        if (options.engine.offscreen) return;
        SceneData::allowExpandingAside();
        sceneAhead_.emplace();
    };
    engine.whileWindowOpens = [this, &options] {
        if (!sceneAhead_) return;
        try {
            sceneAhead_->nodes = SceneData::expandScene(options.scene);
        } catch (...) {
            sceneAhead_->error = std::current_exception();
        }
    };
    return engine;
}

Application::Application(const Options& options) : readAhead_(options), engine_(engineOptions(options)) {
    // The figure's package is read and decoded on a worker while the scene loads.
    if (options.scene == mainScene) Host::prepareStart(options.host);
    // What a kill left half-done, before anything lists or reads it.
    for (const std::string& folder : {Paths::data(), Paths::cache()}) Folders::removeUnfinishedWrites(folder);
    if (options.scene == mainScene) QmArchivePanel2::repairFolder();
    readAhead_.awaitFonts();
    if (!sceneAhead_) {
        SceneData::loadScene(options.scene);
    } else if (sceneAhead_->error) {
        std::rethrow_exception(sceneAhead_->error);
    } else {
        SceneData::loadExpanded(sceneAhead_->nodes);
        freeAside(std::move(sceneAhead_->nodes));
    }
    if (options.scene != mainScene) return;
    HostOptions host = options.host;
    host.silent = QmApp::singleton()->testActorEnable();
    Host::start(host);
}

int Application::runInWindow(const Options& options) {
    try {
        Application(options).engine_.run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "mavu: {}\n", error.what());
        return 1;
    }
}

}  // namespace mavu
