#pragma once

#include "engine/core/World.h"

#include <functional>
#include <memory>
#include <string>

namespace mavu {

class Window;

/// A world with every engine folder registered and something to draw on. There is one at a time.
class Engine {
public:
    struct Options {
        /// No window: frames are stepped by hand, and the screen is drawn only when somebody reads it.
        bool offscreen = false;
        int width = 1280, height = 720;
        std::string title = "Mavu";
        /// Registers what the floors above the engine add. With a window it runs before the window opens.
        std::function<void()> registerMore;
        /// Work that needs neither GL nor the scene, done on another thread while the window and its context are made,
        /// which takes a while. The engine is made once it is done, and waits for it also when the window fails.
        /// Offscreen it runs on the calling thread.
        std::function<void()> whileWindowOpens;
    };

    /// Raises an error of one line when there is no display or no GL context.
    explicit Engine(const Options& options);
    ~Engine();

    /// Runs frames in real time until the window is closed or `requestQuit` is called.
    void run();
    static void requestQuit();

    /// One frame of an offscreen engine. It waits for the worker threads, so that runs repeat exactly.
    static void step(float seconds = 1 / 60.f);
    /// Does for a bare world what an offscreen engine does for its own.
    static void equipOffscreen(int width, int height);

private:
    /// Keeps the window, and so the GL context, until the world has given back all that it took.
    struct Display {
        ~Display();
        std::unique_ptr<Window> window;
    };

    Display display_;
    World world_;
};

}  // namespace mavu
