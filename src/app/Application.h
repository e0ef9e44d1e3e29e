#pragma once

#include "engine/Engine.h"
#include "engine/core/Data.h"
#include "host/HostOptions.h"

#include <exception>
#include <functional>
#include <future>
#include <optional>
#include <vector>

namespace mavu {

/// One run of Mavu: the engine, every floor and a scene. It ends by quitting cleanly.
class Application {
public:
    static constexpr std::string_view mainScene = "scenes/main";

    struct Options {
        Engine::Options engine;
        std::string scene{mainScene};
        /// Only the main scene has a host; the others take just the language.
        HostOptions host;
        /// Runs when the floors are registered, before the scene is loaded.
        std::function<void()> prepare;
    };

    /// Raises an error when there is nothing to draw on or the scene is broken.
    explicit Application(const Options& options);

    /// The whole life of a program with a window. Gives its exit status, and one line on a failure.
    static int runInWindow(const Options& options);

private:
    /// Sets the main scene's data being read on other threads while the window opens. The readers are done before
    /// the run ends, also when it fails to start: the end of the program tears down what they use.
    struct ReadAhead {
        explicit ReadAhead(const Options& options);
        ReadAhead(const ReadAhead&) = delete;
        ~ReadAhead();
        /// The fonts are opened on a thread of their own, until the first use of one on this thread.
        void awaitFonts();

    private:
        std::future<void> fonts_;
    };

    /// The scene's data, expanded from its templates while the window opens.
    struct SceneAhead {
        std::vector<Data> nodes;
        std::exception_ptr error;
    };

    Engine::Options engineOptions(const Options& options);

    ReadAhead readAhead_;
    std::optional<SceneAhead> sceneAhead_;
    Engine engine_;
};

/// Lets scene data name the classes of all floors above the engine.
void registerFloors();

}  // namespace mavu
