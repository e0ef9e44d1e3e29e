#include "app/Application.h"

#include "engine/core/SceneData.h"
#include "engine/io/Localization.h"

#include <cstdio>

namespace mavu {

Application::Application(const Options& options) : engine_(options.engine) {
    registerFloors();
    if (!options.language.empty()) Localization::setLanguage(options.language);
    if (options.prepare) options.prepare();
    SceneData::loadScene(options.scene);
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
