#include "engine/Engine.h"

#include "engine/Register.h"
#include "engine/input/InputFeed.h"
#include "engine/io/ThreadPool.h"
#include "engine/io/Url.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"

#include <chrono>

namespace mavu {
namespace {

constexpr double busyFrame = 0.016;  // a little short of 1/60, so that a display's own beat can set the pace
constexpr double idleFrame = 1 / 15.;
constexpr double idleAfter = 0.5;      // seconds without input and without a new picture
constexpr double longestFrame = 0.25;  // after a stall, time jumps no farther

Global<bool> quitRequested;

double clockSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Paces the frames of a window. While nothing happens they are few, and nothing is drawn.
class FrameLoop {
public:
    explicit FrameLoop(Window& window) : window_(window) {}

    void run() {
        while (!*quitRequested) {
            const double now = clockSeconds();
            Rendering::setDrawsScreen(!window_.minimized());
            World::step(float(std::min(now - frameStart_, longestFrame)));
            frameStart_ = now;
            show();
            awaitNextFrame();
        }
    }

private:
    void show() {
        const bool isNew = Rendering::screenVersion() != shownVersion_;
        if (isNew || InputFeed::busy()) lastActivity_ = clockSeconds();
        if (!isNew && !exposed_) return;
        Rendering::present(Screen::width(), Screen::height());
        window_.swap();
        if (!shownVersion_) Log::info("first frame shown");
        shownVersion_ = Rendering::screenVersion();
        exposed_ = false;
    }

    void awaitNextFrame() {
        do {
            const Window::News news = window_.poll(float(secondsLeft()));
            if (news.any) lastActivity_ = clockSeconds();
            if (news.focusLost) World::setInBackground(true);
            if (news.focusGained) World::setInBackground(false);
            exposed_ |= news.exposed;
            *quitRequested |= news.closed;
        } while (secondsLeft() > 0.001 && !*quitRequested);
    }

    double secondsLeft() const {
        return frameStart_ + (frameStart_ - lastActivity_ > idleAfter ? idleFrame : busyFrame) - clockSeconds();
    }

    Window& window_;
    double frameStart_ = clockSeconds() - busyFrame, lastActivity_ = frameStart_;
    std::optional<std::uint64_t> shownVersion_;
    bool exposed_ = true;
};

}  // namespace

Engine::Display::Display(const Options& options) {
    if (!options.offscreen) window = std::make_unique<Window>(options.title, options.width, options.height);
}

Engine::Display::~Display() {
    if (window) Rendering::setContextAlive(false);
}

Engine::Engine(const Options& options) : display_(options) {
    if (options.offscreen) {
        equipOffscreen(options.width, options.height);
        return;
    }
    display_.window->reportSize();
    Rendering::setContextAlive(true);
    registerEngine();
}

Engine::~Engine() = default;

void Engine::equipOffscreen(int width, int height) {
    Window::useOffscreenContext();
    Screen::resize(width, height);
    Rendering::setContextAlive(true);
    registerEngine();
    Rendering::setDrawsScreen(false);
    Url::setOpener([](const std::string& url) { Log::info("open ", url); });
}

void Engine::run() {
    if (display_.window) FrameLoop(*display_.window).run();
}

void Engine::requestQuit() { *quitRequested = true; }

void Engine::step(float seconds) {
    World::step(seconds);
    ThreadPool::drainAll();
}

}  // namespace mavu
