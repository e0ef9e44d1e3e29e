/*
 * Drives the application like a restless user and records what goes wrong. After each random act,
 * run lets the application settle, notes the screen and at intervals checks that it can be left; a
 * Finding is noted and the application restarted. Deeds are journalled before they are done, so
 * that the run can be replayed. A second thread watches for a frame that never ends, by way of the
 * frame's start time, the flag around it and the text of the current deed.
 */
#include "tools/monkey/Monkey.h"

#include "engine/core/Strings.h"
#include "engine/input/InputFeed.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Paths.h"
#include "engine/math/Random.h"
#include "engine/platform/HostChannel.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "host/Host.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UIPanelFader.h"
#include "ui/stock/MiniLoading.h"

#include <chrono>
#include <cstdio>

namespace mavu::monkey {
namespace {

// A steady clock, so that setting the system's time cannot look like a hang.
double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Screen points count y upwards, pixels downwards from the top. At height 720, pixel 10,0 becomes
// 10.5,719.5, its centre; placeOf turns that back into 10,0.
Vector2 fromTopLeft(Vector2 pixel) { return {pixel.x + 0.5f, float(Screen::height()) - pixel.y - 0.5f}; }

std::string placeOf(Vector2 at) { return concat(floorToInt(at.x), ",", floorToInt(float(Screen::height()) - at.y)); }

Monkey::Monkey(Settings settings) : settings_(std::move(settings)), random_(settings_.seed), folder_(settings_.folder) {
    if (!settings_.journal.empty()) {
        journal_.open(settings_.journal);
        if (!journal_) throw std::runtime_error("cannot write " + settings_.journal);
    }
    listener_.emplace([this](const Log::Entry& entry) {
        if (entry.level != Log::Level::Error) return;
        // Errors may be logged from other threads, hence the lock. The count goes on without
        // limit, while the texts kept are bounded in number and length.
        const std::lock_guard lock(errorMutex_);
        ++errorCount_;
        if (errors_.size() < 50) errors_.insert(entry.text.substr(0, 200));
    });
    // Started last: if the constructor threw with the thread already running, destroying the
    // unjoined thread would end the program.
    watchdog_ = std::thread([this] { watch(); });
}

Monkey::~Monkey() {
    // The flag has to be set before the join, or watch would never return. It is seen after at
    // most about 200 ms, the length of one sleep.
    done_ = true;
    watchdog_.join();
}

void Monkey::run() {
    write(fmt::format("# mavu-monkey --seed {} --actions {}; replay with mavu-drive --size {}x{}", settings_.seed,
                      settings_.actions, settings_.width, settings_.height));
    start();
    const double started = wallSeconds();
    for (action_ = 1; action_ <= settings_.actions; ++action_) {
        try {
            act();
            settle();
            screens_.insert(describeScreen());
            // The last action always ends with leaving too: with leaveEvery 20 and 50 actions, it
            // happens after 20, 40 and 50.
            if (action_ % settings_.leaveEvery == 0 || action_ == settings_.actions) {
                // Taken before leaving, which may change the screen, so the message can tell both
                // where it began and where it got stuck.
                const std::string from = describeScreen();
                if (!leave())
                    throw Finding(fmt::format("cannot leave the screen \"{}\" (it was \"{}\") within {} s",
                                              describeScreen(), from, settings_.leaveSeconds));
            }
        } catch (const Finding& finding) {
            // Noted; and the user starts the program again, on the same files.
            findings_.push_back(fmt::format("action {}: {}", action_, finding.what()));
            fmt::print(stderr, "mavu-monkey: seed {}, {}\n", settings_.seed, findings_.back());
            write("# " + findings_.back());
            // The picture needs the screen as it was, so it is taken before the application is
            // reset.
            keepPicture();
            write("restart");
            application_.reset();
            start();
        }
        if (action_ % 1000 == 0)
            fmt::print("{} actions, {} frames, {:.0f} s: {}\n", action_, frames_, wallSeconds() - started,
                       describeScreen());
    }
    // The loop ends one past the last action; this puts the number back for whatever is still
    // reported.
    action_ = settings_.actions;
    application_.reset();
}

void Monkey::start() {
    // As the driver starts it, so that the journal replays.
    Application::Options options;
    options.engine = {.offscreen = true, .width = settings_.width, .height = settings_.height};
    options.host.home = folder_.path();
    options.host.defaults = Data::map({{"language", "English"}, {"tips", false}});
    options.prepare = [] {
        // The same seed at each start, so a restarted application begins with the same random
        // numbers as the first.
        Random::seed(1);
        HostChannel::observe([](const std::string&) {});
    };
    application_.emplace(options);
    step();
    step();
}

// Does nothing without a journal, since the picture is named after it: runs/7.txt at action 42
// gives runs/7-42.png. The controls in reach are listed in the journal as # lines.
void Monkey::keepPicture() {
    if (settings_.journal.empty()) return;
    const std::string path =
        Path::combine(Path::folder(settings_.journal), concat(Path::stem(settings_.journal), "-", action_, ".png"));
    Files::writeBytes(path, encodePng(Rendering::readScreen()));
    for (const Control& control : reachableControls())
        write(fmt::format("#   {} at {}", control.object->path(), placeOf(control.point)));
}

void Monkey::step() {
    // The time is set before the flag. The other way round, watch could pair the new flag with the
    // last frame's start and take the pause between them for a hang.
    frameStart_ = wallSeconds();
    inFrame_ = true;
    Engine::step(SimulatedUser::frameSeconds);
    // Drawing takes most of a frame's time, and a picture now and then meets every screen all the same.
    if (frames_ % 8 == 0) Rendering::drawScreen();
    inFrame_ = false;
    ++frames_;
}

// The limit counts simulated frames, not real time, so a slow machine gives up at the same point
// as a fast one. The condition is tested once before each frame, and the frames waited go into the
// journal as a single line.
void Monkey::stepUntil(const std::function<bool()>& done, float seconds, const std::string& waitingFor) {
    const int first = frames_;
    while (!done()) {
        if (frames_ - first > seconds / SimulatedUser::frameSeconds)
            throw Finding(
                fmt::format("waited {} s in vain for {}, on the screen \"{}\"", seconds, waitingFor, describeScreen()));
        step();
    }
    if (frames_ > first) write(concat("step ", frames_ - first));
}

void Monkey::settle() {
    // One thing often sets off the next a frame or two later. A toast does not hold the user up, and a playing
    // animation may show one again and again.
    int calm = 0;
    const auto isBusy = [] {
        const auto loading = MiniLoading::singleton();
        return InputFeed::waiting() || (UIManager::fader() && UIManager::fader()->anyFading()) ||
               (loading && loading->showing());
    };
    // Four quiet tests in a row are needed, so at least three frames pass; any busy one starts the
    // count again.
    const auto isCalm = [&] { return (calm = isBusy() ? 0 : calm + 1) > 3; };
    stepUntil(isCalm, settings_.settleSeconds, "a fade or loading to end");
    const auto host = Host::current();
    stepUntil([&] { return !host || host->state() != Host::State::Opening; }, settings_.settleSeconds, "a model");
}

void Monkey::write(const std::string& line) {
    {
        // The watching thread reads this text, hence the lock.
        const std::lock_guard lock(doingMutex_);
        doing_ = concat("action ", action_, ": ", line);
    }
    // Flushed line by line, because watch ends the process without flushing, and the last line is
    // the one that tells what hung.
    if (journal_.is_open()) journal_ << line << std::endl;
}

void Monkey::watch() {
    while (!done_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (!inFrame_ || wallSeconds() - frameStart_ < settings_.frameSeconds) continue;
        const std::lock_guard lock(doingMutex_);
        fmt::print(stderr, "mavu-monkey: hang: a frame has taken more than {} s, in {} (seed {})\n",
                   settings_.frameSeconds, doing_, settings_.seed);
        std::fflush(stderr);
        // The main thread is stuck inside a frame and cannot be unwound, so the process ends at
        // once, without destructors, and with a code of its own.
        std::_Exit(3);
    }
}

// The hand.

void Monkey::click(Vector2 at, int button) {
    write(concat("click ", placeOf(at), button ? " right" : ""));
    user_.click(at, button);
}

void Monkey::hold(Vector2 at, float seconds) {
    write(fmt::format("hold {} {:.2f}", placeOf(at), seconds));
    user_.hold(at, seconds);
}

void Monkey::drag(Vector2 from, Vector2 by, const char* modifiers) {
    // The journal counts y downwards, so its sign is turned. A move of 3.4,10.6 is written as
    // 3,-11 and then played as 3,11, rounded alike, so that a replay makes the same drag.
    const std::string line = fmt::format("drag {} {},{}", placeOf(from), roundToInt(by.x), roundToInt(-by.y));
    write(*modifiers ? concat("with ", modifiers, " ", line) : line);
    by = {float(roundToInt(by.x)), float(roundToInt(by.y))};
    std::vector<KeyCode> keys;
    for (const std::string& name : split(modifiers, '+'))
        if (!name.empty()) keys.push_back(name == "ctrl" ? KeyCode::LeftControl : *keyByName(name));
    for (KeyCode held : keys) user_.setKey(held, true);
    user_.drag(from, by);
    // Keys come up in the opposite order to going down: for ctrl+shift, shift is let go first.
    std::ranges::reverse(keys);
    for (KeyCode held : keys) user_.setKey(held, false);
}

void Monkey::key(const std::string& name) {
    write("key " + name);
    std::vector<KeyCode> keys;
    for (const std::string& each : split(name, '+'))
        keys.push_back(each == "ctrl" ? KeyCode::LeftControl : *keyByName(each));
    for (KeyCode each : keys) user_.setKey(each, true);
    std::ranges::reverse(keys);
    for (KeyCode each : keys) user_.setKey(each, false);
}

void Monkey::post(const std::string& message) {
    write("host " + message);
    HostChannel::post("m2zk", message);
    // One frame passes for each message, so two messages never arrive in the same frame.
    step();
}

// Chance.

int Monkey::below(int count) {
    // The early 0 also keeps count - 1 from wrapping round to a huge range when count is 0.
    return count <= 1 ? 0 : int(std::uniform_int_distribution<std::uint64_t>(0, std::uint64_t(count) - 1)(random_));
}

float Monkey::between(float low, float high) {
    // Rounding to float can yield high itself, which is why act has a fallback after its loop.
    return low + (high - low) * float(std::uniform_real_distribution<double>(0, 1)(random_));
}

// Each call uses up random numbers, so adding or removing one changes everything a seed does
// afterwards.
bool Monkey::chance(float probability) { return between(0, 1) < probability; }

Vector2 Monkey::anyPixel() { return fromTopLeft({float(below(Screen::width())), float(below(Screen::height()))}); }

}  // namespace mavu::monkey
