#include "engine/platform/Window.h"

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Sensors.h"

#include <SDL.h>
#include <fmt/format.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <algorithm>

#include <stdexcept>

namespace mavu {
namespace {

// A narrower portrait window draws its 900 units across smaller still; at 540 the smallest text, 20 units, is 12
// pixels high, the least that reads well. A shorter landscape one does the same with its 900 units of height.
constexpr int smallestSide = 540;

[[noreturn]] void fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

[[noreturn]] void failWithoutDisplay() {
    throw std::runtime_error("there is no display; to run without one, use xvfb-run");
}

/// Without a display there are no events to wait on, only wakes, which may come from a signal handler.
class Alarm {
public:
    Alarm() {
        if (pipe2(ends_, O_CLOEXEC | O_NONBLOCK) != 0) ends_[0] = ends_[1] = -1;
    }

    void ring() const { [[maybe_unused]] const ssize_t written = write(ends_[1], "!", 1); }

    /// True if it rang meanwhile.
    bool await(double seconds) const {
        pollfd readable{ends_[0], POLLIN, 0};
        const int ms = !(seconds < 1e6) ? -1 : int(std::max(seconds, 0.0) * 1000);
        if (ends_[0] < 0) return SDL_Delay(std::max(ms, 0)), false;
        if (poll(&readable, 1, ms) <= 0) return false;
        char drained[64];
        while (read(ends_[0], drained, sizeof drained) > 0) {
        }
        return true;
    }

private:
    int ends_[2];
};

/// Never freed: other threads may ring it as the process ends.
const Alarm& alarm() {
    static const auto* bell = new Alarm;
    return *bell;
}

/// SDL turns the signals that end a program into an event, which has to end a wait without a display too.
int ringOnEvent(void*, SDL_Event* event) {
    if (event->type == SDL_QUIT) alarm().ring();
    return 1;
}

Uint32 wakeEvent() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

bool driverShowsNothing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || driver == std::string_view("offscreen") || driver == std::string_view("dummy");
}

/// SDL's video, for a scope.
struct Video {
    explicit Video(bool offscreen) {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) failWithoutDisplay();
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot reach a display");
        // SDL falls back to drawing nowhere, which is only wanted when it was asked for.
        if (!driverChosen && driverShowsNothing()) failWithoutDisplay();
    }
    ~Video() { SDL_Quit(); }
};

/// Gives the window this shape, as large as `wanted` (in the desktop's units) or as much smaller as it takes to lie
/// wholly in the usable part of the display that it is on, frame included, and puts it in the middle of that part.
void placeOnDisplay(SDL_Window* window, Vector2 wanted) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &room) != 0) {
        SDL_SetWindowSize(window, int(wanted.x), int(wanted.y));
        return;
    }
    int top = 0, left = 0, bottom = 0, right = 0;
    // Before the desktop has framed the window its frame may be unknown, or told as none: leave room for a title bar.
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0)
        top = room.h / 20;
    const Vector2 inside(float(room.w - left - right), float(room.h - top - bottom));
    wanted *= std::min({1.0f, inside.x / wanted.x, inside.y / wanted.y});
    int width = std::max(int(wanted.x), 1), height = std::max(int(wanted.y), 1);
    SDL_SetWindowSize(window, width, height);
    SDL_GetWindowSize(window, &width, &height);  // The least size may have won.
    SDL_SetWindowPosition(window, room.x + left + std::max((int(inside.x) - width) / 2, 0),
                          room.y + top + std::max((int(inside.y) - height) / 2, 0));
}

void feedKey(const SDL_KeyboardEvent& event) {
    // By the key's meaning, or where the layout gives it none that we know (Cyrillic, say), by its place.
    auto key = keyByName(SDL_GetKeyName(event.keysym.sym));
    if (!key) key = keyByName(SDL_GetScancodeName(event.keysym.scancode));
    if (key) InputFeed::key(*key, event.state == SDL_PRESSED);
}

int buttonNumber(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

void feedFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touch pad is a mouse.
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    const Vector2 position(event.x * Screen::size().x, (1 - event.y) * Screen::size().y);
    InputFeed::touch(event.fingerId, phase, position, event.pressure > 0 ? event.pressure : 1);
}

/// The GL loader asks whether the context is one of GLX at the first call of every GL function, and unless the GLX
/// library is loaded, each asking searches the linker's paths for it twice: some 200 searches before the first frame
/// shows. Loaded, it answers at once. It stays, as the loader keeps its handle.
void keepGlxLoaded() { [[maybe_unused]] static void* const glx = dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL); }

}  // namespace

class Window::Surface {
public:
    Surface(bool offscreen, const std::string& title, int width, int height) : video_(offscreen) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        // Hidden until it has been placed: a window of the size asked for may not fit the display.
        window_.reset(SDL_CreateWindow(
            title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (offscreen ? 0 : SDL_WINDOW_HIDDEN)));
        if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
        if (!context_) fail("cannot get an OpenGL ES 3 context");
        keepGlxLoaded();
    }

    SDL_Window* window() const { return window_.get(); }

private:
    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const std::string& title, int width, int height)
    : surface_(std::make_unique<Surface>(false, title, width, height)),
      sensors_(std::make_unique<Sensors>()),
      window_(surface_->window()) {
    SDL_SetWindowMinimumSize(window_, smallestSide, smallestSide);
    placeOnDisplay(window_, {float(width), float(height)});
    SDL_ShowWindow(window_);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // Or an input method would swallow the shortcut keys.
    SDL_AddEventWatch(ringOnEvent, nullptr);
}

Window::~Window() { SDL_DelEventWatch(ringOnEvent, nullptr); }

void Window::useOffscreenContext() {
    // Never freed: what the driver would tear down at exit goes with the process anyway.
    [[maybe_unused]] static const Surface* const surface = new Surface(true, "", 16, 16);
}

bool Window::onDisplay() { return !driverShowsNothing(); }
bool Window::minimized() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED; }
void Window::swap() { SDL_GL_SwapWindow(window_); }

Window::News Window::poll(double seconds) {
    followScreen();
    followTextInput();
    News news;
    if (!onDisplay()) {
        // With nothing to wait on, SDL would poll all the while.
        news.woken = alarm().await(seconds);
        seconds = 0;
    }
    const int waitMs = !(seconds < 1e6) ? -1 : int(std::max(seconds, 0.0) * 1000);
    SDL_Event event;
    for (bool got = SDL_WaitEventTimeout(&event, waitMs); got; got = SDL_PollEvent(&event)) {
        if (event.type == wakeEvent()) {
            news.woken = true;
            continue;
        }
        news.any = true;
        handle(event, news);
    }
    return news;
}

void Window::wake() {
    if (!onDisplay()) return alarm().ring();
    SDL_Event event{};
    event.type = wakeEvent();
    SDL_PushEvent(&event);
}

void Window::handle(const SDL_Event& event, News& news) {
    switch (event.type) {
        case SDL_QUIT: news.closed = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event, news); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: feedKey(event.key); break;
        case SDL_TEXTINPUT: InputFeed::text(event.text.text); break;
        case SDL_TEXTEDITING: InputFeed::composition(event.edit.text); break;
        case SDL_TEXTEDITING_EXT:
            InputFeed::composition(event.editExt.text);
            SDL_free(event.editExt.text);
            break;
        case SDL_SENSORUPDATE: sensors_->feed(event); break;
        default: handlePointerEvent(event);
    }
}

void Window::handleWindowEvent(const SDL_Event& event, News& news) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: reportSize(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: news.exposed = true; break;
        case SDL_WINDOWEVENT_LEAVE: InputFeed::mouseLeave(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: news.focusGained = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            news.focusLost = true;
            InputFeed::releaseAll();
            break;
    }
}

void Window::handlePointerEvent(const SDL_Event& event) {
    auto moveTo = [this](int x, int y) {
        const Vector2 fromTop = Vector2(float(x) + 0.5f, float(y) + 0.5f) * pixelsPerUnit();
        InputFeed::mouseMove({fromTop.x, Screen::size().y - fromTop.y});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: moveTo(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            moveTo(event.button.x, event.button.y);
            InputFeed::mouseButton(buttonNumber(event.button.button), event.button.state == SDL_PRESSED);
            break;
        case SDL_MOUSEWHEEL: InputFeed::wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: feedFinger(event.tfinger); break;
    }
}

void Window::reportSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    Screen::resize(width, height);
    reportedSize_ = Screen::size();
}

void Window::followScreen() {
    if (reportedSize_ == Screen::size()) return;
    // A window that is stood on end may not fit the display any more.
    SDL_RestoreWindow(window_);
    placeOnDisplay(window_, Screen::size() / pixelsPerUnit());
    reportSize();
}

void Window::followTextInput() {
    const Rect* caret = Input::textInputCaret();
    if (!caret) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    const float scale = 1 / pixelsPerUnit();
    const SDL_Rect place{int(caret->x * scale), int((Screen::size().y - caret->y - caret->height) * scale),
                         int(caret->width * scale), int(caret->height * scale)};
    SDL_SetTextInputRect(&place);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

float Window::pixelsPerUnit() const {
    int units = 0, pixels = 0;
    SDL_GetWindowSize(window_, &units, nullptr);
    SDL_GL_GetDrawableSize(window_, &pixels, nullptr);
    return units > 0 && pixels > 0 ? float(pixels) / float(units) : 1;
}

}  // namespace mavu

/// The leak checker asks for this. GL drivers and the desktop's libraries keep a little for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:_dri.so\nleak:libgallium\nleak:_mesa.so\nleak:libX11.so\nleak:libdbus\nleak:<unknown module>\n";
}

/// What the suppressions above hid is not news, and a program that cannot start says why in one line.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
