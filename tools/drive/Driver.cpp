/*
 * Reads a script line by line, replaces the $names, looks up the first word among the registered
 * commands and lets that command read the rest. The application exists only between start() and
 * quit(); options_ outlives it and carries settings from one start to the next. Time passes only
 * in step(), on which all waiting is built, so limits are in simulated seconds. Log entries arrive
 * through hear() and are kept until a command takes them or the final report judges them. A
 * failing command throws, which ends the script.
 */
#include "tools/drive/Driver.h"

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "engine/platform/HostChannel.h"
#include "engine/platform/Screen.h"
#include "samples/Register.h"
#include "ui/panels/UIManager.h"

#include <cstdio>
#include <filesystem>
#include <istream>

namespace mavu {

Driver::Driver(Application::Options options, const std::string& folder)
    : options_(std::move(options)), folder_(folder) {
    options_.engine.offscreen = true;
    options_.host.home = folder_.path();
    options_.host.defaults = Data::map({{"language", "English"}, {"tips", false}});
    // Reads sceneFolder_ when it is called, not here, so a scene chosen later by the script still
    // counts.
    options_.prepare = [this] {
        registerSamples();
        if (!sceneFolder_.empty()) Resources::addFolder(sceneFolder_);
        Random::seed(1);
        HostChannel::observe([this](const std::string& json) {
            fmt::print("zk2m {}\n", json);
            sent.push_back(Data::parseJson(json));
        });
    };
    define("DIR", folder_.path());

    addSetting("help", [this](Arguments&) {
        for (const auto& [name, entry] : commands_) fmt::print("{}\n", entry.usage);
    });
    addRunCommands(*this);
    addInputCommands(*this);
    addHostCommands(*this);
    addValueCommands(*this);
    addPictureCommands(*this);
    addFileCommands(*this);
    addSweepCommands(*this);
}

bool Driver::run(std::istream& script, const std::string& scriptName) {
    int lineNumber = 0;
    std::string line;
    try {
        while (std::getline(script, line)) {
            ++lineNumber;
            // The $names are replaced before the line is parsed, so a value with blanks turns into
            // several words unless the script puts quotes around it. A line with nothing but a
            // comment comes out empty and is skipped.
            if (Arguments arguments(substitute(line)); !arguments.empty()) execute(arguments);
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        // Flushed first so that the script's output stands before the message about the line that
        // failed.
        std::fflush(stdout);
        fmt::print(stderr, "{}, line {}: {}\n  {}\n", scriptName, lineNumber, trim(line), error.what());
        return false;
    }
    // Quitting comes before the report, so errors logged while the application closes count too.
    quit();
    return reportUnannounced();
}

void Driver::add(std::string usage, Command command) {
    addSetting(std::move(usage), [this, command = std::move(command)](Arguments& arguments) {
        start();
        command(arguments);
    });
}

void Driver::addSetting(std::string usage, Command command) {
    // Without a blank, find gives npos and the whole usage is the name, as for "help". The name is
    // copied out before usage is moved from.
    const std::string name = usage.substr(0, usage.find(' '));
    commands_[name] = {std::move(usage), std::move(command)};
}

void Driver::execute(Arguments& line) {
    const auto found = commands_.find(line.word());
    if (found == commands_.end()) failCommand("there is no such command; \"help\" lists them");
    found->second.command(line);
    // Checked after the command has run, as only then is it known what it left unread; its effects
    // have already happened.
    if (!line.empty()) failCommand("too many arguments for: " + found->second.usage);
}

void Driver::chooseScene(const std::string& name) {
    const bool isFile = name.ends_with(".yaml");
    // For "a/b.yaml" the folder is the absolute path of a and the scene is b.yaml. A scene of any
    // other kind clears the folder, or the next start would add the previous one again.
    sceneFolder_ = isFile ? std::filesystem::absolute(name).parent_path() : "";
    if (isFile)
        options_.scene = std::filesystem::path(name).filename();
    else
        options_.scene = name == "main" ? std::string(Application::mainScene) : "samples/" + name;
}

void Driver::start() {
    // Does nothing while the application runs, which lets add() call it before every command.
    if (application_) return;
    application_.emplace(options_);
    // A model applies to one start only; a later restart does not open it again.
    options_.host.model.clear();
    step(2);
}

void Driver::quit() {
    if (!application_) return;
    // Read while the application still exists, so that the next start has the size the script last
    // gave the screen.
    options_.engine.width = Screen::width();
    options_.engine.height = Screen::height();
    application_.reset();
}

void Driver::step(int frames) {
    while (frames-- > 0) {
        Engine::step(SimulatedUser::frameSeconds);
        if (afterFrame) afterFrame();
    }
}

void Driver::stepUntil(const std::function<bool()>& done, float seconds, std::string_view waitingFor) {
    // The condition is tested before the first frame and again after the last. A limit of 3 frames
    // means up to 3 steps and 4 tests, and a condition that already holds costs no frame.
    for (int frames = ceilToInt(seconds / SimulatedUser::frameSeconds); !done(); step())
        if (frames-- == 0) failCommand(concat("waited ", seconds, " s in vain for ", waitingFor));
}

void Driver::settle() {
    // One thing often sets off the next a frame or two later.
    int calmFrames = 0;
    const auto settled = [] { return !InputFeed::waiting() && !UIManager::busy(); };
    // Four calm tests in a row are needed, with a frame between them, and a busy one starts the
    // count again. Even a calm application is therefore stepped three times.
    stepUntil([&] { return (calmFrames = settled() ? calmFrames + 1 : 0) > 3; }, 60, "things to settle");
}

void Driver::hear(const Log::Entry& entry) {
    const std::lock_guard lock(logMutex_);
    logged_.push_back(entry.text);
    if (entry.level != Log::Level::Error) return;
    // Errors go into both lists: takeLogged() can use up the entry in logged_, but the error still
    // has to be announced.
    errors_.push_back(entry.text);
    fmt::print("error {}\n", replaceAll(entry.text, "\n", "\\n"));
}

bool Driver::takeLogged(std::string_view piece) {
    const std::lock_guard lock(logMutex_);
    const auto found = std::ranges::find_if(logged_, [&](const std::string& text) { return contains(text, piece); });
    if (found == logged_.end()) return false;
    // Drops the match and everything before it, so expectations must follow the order of the log.
    // With a, b, c logged, taking b leaves only c.
    logged_.erase(logged_.begin(), found + 1);
    return true;
}

size_t Driver::errorCount() {
    const std::lock_guard lock(logMutex_);
    return errors_.size();
}

std::string Driver::lastError() {
    const std::lock_guard lock(logMutex_);
    return errors_.empty() ? "" : errors_.back();
}

std::string Driver::substitute(std::string line) const {
    // Names are replaced one after another in descending order, so a $a inside the value of $b is
    // replaced as well, but not a $b inside the value of $a.
    for (const auto& [name, value] : variables_) line = replaceAll(line, "$" + name, value);
    return line;
}

bool Driver::reportUnannounced() {
    // One announcement covers every error that contains it, whether it came before or after the
    // error in the script. An announced error that did not occur is not reported.
    for (const std::string& piece : announced_)
        std::erase_if(errors_, [&](const std::string& text) { return contains(text, piece); });
    std::fflush(stdout);
    if (!errors_.empty()) fmt::print(stderr, "{} unannounced errors, the first: {}\n", errors_.size(), errors_.front());
    return errors_.empty();
}

}  // namespace mavu
