#include "engine/Engine.h"

#include "engine/Register.h"
#include "engine/input/InputFeed.h"
#include "engine/io/ThreadPool.h"
#include "engine/io/Url.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"

#include <chrono>
#include <cmath>
#include <future>
#include <system_error>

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

/// Paces the frames of a window. While nothing happens they are few, and nothing is drawn; once nothing moves, plays
/// or fades, there are none until input, a wake or a time that the world waits for.
class FrameLoop {
public:
    explicit FrameLoop(Window& window) : window_(window) { World::setWaker(&Window::wake); }
    ~FrameLoop() { World::setWaker(nullptr); }

    void run() {
        while (!*quitRequested) {
            const double now = clockSeconds(), elapsed = now - frameStart_;
            Rendering::setDrawsScreen(!window_.minimized());
            // A rest is no stall: the clocks keep up with it, though the frame that ends it is one of the usual length.
            const double delta = std::min(elapsed, rested_ ? idleFrame : longestFrame);
            if (rested_) World::passTime(elapsed - delta);
            World::step(float(delta));
            frameStart_ = now;
            show();
            wanted_ = World::secondsToWait();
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
        rested_ = quiet();
        do {
            const Window::News news = window_.poll(secondsLeft());
            if (news.any) lastActivity_ = clockSeconds();
            if (news.focusLost) World::setInBackground(true);
            if (news.focusGained) World::setInBackground(false);
            exposed_ |= news.exposed;
            *quitRequested |= news.closed;
            if (news.woken && quiet()) break;
        } while (secondsLeft() > 0.001 && !*quitRequested);
    }

    /// No input and no new picture for a while.
    bool quiet() const { return frameStart_ - lastActivity_ > idleAfter; }

    double secondsLeft() const {
        if (!quiet()) return frameStart_ + busyFrame - clockSeconds();
        // What looks at every frame may be waiting for something that no event announces.
        const double pause = wanted_ > 0 ? wanted_ : idleFrame;
        return std::isinf(pause) ? pause : frameStart_ + pause - clockSeconds();
    }

    Window& window_;
    double frameStart_ = clockSeconds() - busyFrame, lastActivity_ = frameStart_, wanted_ = 0;
    std::optional<std::uint64_t> shownVersion_;
    bool exposed_ = true, rested_ = false;
};

}  // namespace

Engine::Display::~Display() {
    if (window) Rendering::setContextAlive(false);
}

Engine::Engine(const Options& options) {
    if (options.offscreen) {
        equipOffscreen(options.width, options.height);
        if (options.registerMore) options.registerMore();
        if (options.whileWindowOpens) options.whileWindowOpens();
        return;
    }
    // Registering needs no GL context, so whatever needs the classes can be done while the window opens.
    registerEngine();
    if (options.registerMore) options.registerMore();
    std::future<void> aside;
    if (options.whileWindowOpens) try {
            aside = std::async(std::launch::async, options.whileWindowOpens);
        } catch (const std::system_error&) {
            options.whileWindowOpens();  // There is no thread to spare.
        }
    display_.window = std::make_unique<Window>(options.title, options.width, options.height);
    display_.window->reportSize();
    Rendering::setContextAlive(true);
    if (aside.valid()) aside.get();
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
