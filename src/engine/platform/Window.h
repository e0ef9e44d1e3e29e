#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace mavu {

class Sensors;

/// The window and its GL ES 3 context, which is current for as long as the window lives.
/// It feeds `InputFeed` and keeps itself and `Screen` the same size.
class Window {
public:
    /// What happened since the last `poll`.
    struct News {
        bool any = false;
        bool closed = false;
        bool exposed = false;  ///< The window has lost its picture.
        bool focusLost = false, focusGained = false;
        bool woken = false;  ///< by `wake`
    };

    /// Opens a window of about this size, in the desktop's units. Raises an error of one line when it cannot.
    Window(const std::string& title, int width, int height);
    ~Window();

    /// Makes sure that the process has a context without a display. It is kept until the process ends.
    static void useOffscreenContext();
    /// Whether a window is open on a display.
    static bool onDisplay();

    /// Takes the waiting events; when there are none, waits up to `seconds` for one, or for ever if that is infinite.
    News poll(double seconds = 0);
    /// From any thread: ends the present or the next wait of `poll`.
    static void wake();
    /// Gives `Screen` the size of the window.
    void reportSize();
    bool minimized() const;
    /// Shows what was drawn into the default framebuffer.
    void swap();

private:
    class Surface;

    void handle(const SDL_Event& event, News& news);
    void handleWindowEvent(const SDL_Event& event, News& news);
    void handlePointerEvent(const SDL_Event& event);
    void followScreen();
    void followTextInput();
    float pixelsPerUnit() const;

    std::unique_ptr<Surface> surface_;
    std::unique_ptr<Sensors> sensors_;
    SDL_Window* window_ = nullptr;
    Vector2 reportedSize_;  ///< What `Screen` was last told; any other size there is a request.
};

}  // namespace mavu
