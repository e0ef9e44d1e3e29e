#pragma once

#include "app/Application.h"
#include "engine/automation/ScratchFolder.h"
#include "engine/automation/SimulatedUser.h"
#include "tools/drive/Arguments.h"

#include <iosfwd>
#include <mutex>

namespace mavu {

/// Runs the application without a display and carries out a script on it, one command a line.
class Driver {
public:
    using Command = std::function<void(Arguments&)>;

    /// `folder` keeps what the application writes; an empty one means a temporary one.
    Driver(Application::Options options, const std::string& folder);

    /// False when a command failed or an error was logged unannounced.
    bool run(std::istream& script, const std::string& scriptName);

    /// `usage` starts with the command's name. The application is started before the command runs.
    void add(std::string usage, Command command);
    /// For a command that says how the application is to start, or starts it itself.
    void addSetting(std::string usage, Command command);
    void execute(Arguments& line);

    /// Of the next start.
    Application::Options& options() { return options_; }
    /// "main", a sample's name, or the path of a YAML file.
    void chooseScene(const std::string& name);
    bool running() const { return application_.has_value(); }
    void start();
    void quit();

    void step(int frames = 1);
    /// Until no fade, toast or loading scope is left.
    void settle();
    /// Fails the command when `done` has not come true within that many seconds of the application's time.
    void stepUntil(const std::function<bool()>& done, float seconds, std::string_view waitingFor);

    const std::string& folder() const { return folder_.path(); }
    /// "$name" stands for the value in the lines that follow.
    void define(const std::string& name, std::string value) { variables_[name] = std::move(value); }
    void announceError(std::string piece) { announced_.push_back(std::move(piece)); }
    /// Whether such an entry was logged since this was last true.
    bool takeLogged(std::string_view piece);
    /// The errors logged so far, and the text of the latest.
    size_t errorCount();
    std::string lastError();

    std::function<void()> afterFrame;
    SimulatedUser user{[this] { step(); }};
    /// The messages to the host that no command has taken yet.
    std::vector<Data> sent;

private:
    struct Entry {
        std::string usage;
        Command command;
    };

    void hear(const Log::Entry& entry);
    std::string substitute(std::string line) const;
    bool reportUnannounced();

    Application::Options options_;
    std::string sceneFolder_;
    ScratchFolder folder_;
    std::map<std::string, Entry> commands_;
    std::map<std::string, std::string, std::greater<>> variables_;  ///< "$ab" before "$a".
    std::mutex logMutex_;
    std::vector<std::string> logged_, errors_, announced_;
    Log::Listener listener_{[this](const Log::Entry& entry) { hear(entry); }};
    std::optional<Application> application_;
};

// Each file of commands has one of these.
void addRunCommands(Driver& driver);
void addInputCommands(Driver& driver);
void addHostCommands(Driver& driver);
void addValueCommands(Driver& driver);
void addPictureCommands(Driver& driver);
void addFileCommands(Driver& driver);
void addSweepCommands(Driver& driver);

}  // namespace mavu
