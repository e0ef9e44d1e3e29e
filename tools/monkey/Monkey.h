#pragma once

#include "app/Application.h"
#include "engine/automation/ScratchFolder.h"
#include "engine/automation/SimulatedUser.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <thread>

namespace mavu::monkey {

struct Settings {
    std::uint64_t seed = 1;
    int actions = 2000;
    /// After so many actions the monkey checks that it can find its way back to the main screen or the launcher.
    int leaveEvery = 100;
    /// Of the wall clock: one frame that takes longer is a hang.
    float frameSeconds = 60;
    /// Of the application's clock: how long a fade, a toast or a loading may go on, and how long the way back may take.
    float settleSeconds = 60, leaveSeconds = 30;
    int width = 1280, height = 720;
    /// The actions as a script for the driver, which replays them.
    std::string journal;
    /// Keeps what the application writes; empty for a temporary folder.
    std::string folder;
};

/// What ends a run as a failure: a hang, or a screen that cannot be left.
struct Finding : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A random user of the whole application, driven in this process: it clicks what it sees on the screen, drags,
/// strokes, turns the wheel, types, touches with two fingers, turns the window and sends the host's messages. Under
/// the sanitizers a crash ends the process with a report; a hang and a trap end the run with a `Finding`.
class Monkey {
public:
    explicit Monkey(Settings settings);
    ~Monkey();

    /// Notes each `Finding` and starts the application again.
    void run();
    const std::vector<std::string>& findings() const { return findings_; }
    /// The one under way, counting from 1.
    int action() const { return action_; }
    int errorCount() const { return errorCount_; }
    const std::set<std::string>& errors() const { return errors_; }
    int frames() const { return frames_; }
    int leaveChecks() const { return leaveChecks_; }
    /// Each screen that was seen between actions.
    const std::set<std::string>& screens() const { return screens_; }

    // The parts of a run, in Actions.cpp, Screens.cpp and Messages.cpp.
    void act();
    void clickControl(bool holding);
    void dragControl();
    void dragHandle();
    void clickPixel();
    void dragPixel(const char* modifiers);
    void strokePixels();
    void turnWheel();
    void tapKey();
    void typeText();
    void twoFingers();
    void resize();
    void sendHostMessage();
    /// Escape and the visible back and close controls: true once the main screen or the launcher shows.
    bool leave();

    // The monkey's hand: each writes its line to the journal, then acts.
    void click(Vector2 at, int button = 0);
    void hold(Vector2 at, float seconds);
    void drag(Vector2 from, Vector2 by, const char* modifiers = "");
    void key(const std::string& name);
    void post(const std::string& message);
    void settle();

    // Chance.
    int below(int count);
    float between(float low, float high);
    bool chance(float probability);
    template <class T>
    const T& pick(const std::vector<T>& from) {
        return from.at(size_t(below(int(from.size()))));
    }
    /// A pixel of the screen, whole as a screenshot counts them.
    Vector2 anyPixel();

private:
    void start();
    /// The screen of a finding beside the journal, and what could be pressed there in it.
    void keepPicture();
    void step();
    void stepUntil(const std::function<bool()>& done, float seconds, const std::string& waitingFor);
    void write(const std::string& line);
    void watch();

    Settings settings_;
    std::mt19937_64 random_;
    ScratchFolder folder_;
    std::ofstream journal_;
    SimulatedUser user_{[this] { step(); }};
    std::optional<Application> application_;
    int action_ = 0, frames_ = 0, leaveChecks_ = 0;
    std::set<std::string> screens_;
    std::vector<std::string> findings_;

    // What the watchdog sees.
    std::mutex doingMutex_;
    std::string doing_;
    std::atomic<double> frameStart_{0};
    std::atomic<bool> inFrame_{false}, done_{false};
    std::thread watchdog_;

    std::mutex errorMutex_;
    int errorCount_ = 0;
    std::set<std::string> errors_;
    std::optional<Log::Listener> listener_;
};

/// Where a pixel of the screen, counted from the top left, is fed.
Vector2 fromTopLeft(Vector2 pixel);
/// "X,Y" from the top left, as the driver reads a place.
std::string placeOf(Vector2 at);

/// A control that a press can reach: the part of it that is on the screen, and a whole pixel inside it that is not
/// covered.
struct Control {
    Ref<SceneObject> object;
    Rect rect;
    Vector2 point;
};
std::vector<Control> reachableControls(const std::function<bool(const SceneObject&)>& wanted = {});
/// Shows an arrow back or a cross, or is named as a way out is.
bool isBackControl(const SceneObject& object);

/// The names of the panels and host screens that show, such as "mainPanel_0 + posePanel".
std::string describeScreen();
/// The main screen with no dialog over it, or the launcher alone.
bool isHome();

}  // namespace mavu::monkey
