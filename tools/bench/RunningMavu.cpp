/*
 * Starts the mavu program that lies beside this one as a child process and watches it from
 * outside. Its stderr comes back through a pipe, which awaitLog reads until a given text appears,
 * while CPU time and memory are asked of the system by process id. The child lives as long as the
 * object.
 */
#include "tools/bench/RunningMavu.h"

#include "engine/core/Strings.h"
#include "engine/io/Paths.h"
#include "tools/bench/Bench.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace mavu::bench {
namespace {

// The pointers lead into the strings themselves, so the list must outlive them unchanged. The null
// at the end is how posix_spawn finds where it stops.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Of two settings with one name, the first counts.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> settings = {"MAVU_DATA_DIR=" + Paths::data(), "MAVU_CACHE_DIR=" + Paths::cache()};
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) settings.push_back("SDL_VIDEODRIVER=offscreen");
    for (char** setting = environ; *setting; ++setting) settings.push_back(*setting);
    return settings;
}

}  // namespace

RunningMavu::RunningMavu(std::vector<std::string> arguments) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("mavu");
    arguments.insert(arguments.begin(), {program, "--verbose"});
    auto environment = childEnvironment();

    int ends[2];
    // Both ends close by themselves when the child starts its program; the copy made on its stderr
    // does not inherit that flag and stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    logPipe_ = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    // Taken before the spawn, so that times from awaitLog include the start of the process.
    startTime_ = clockSeconds();
    const int failure = posix_spawn(&process_, program.c_str(), &actions, nullptr, pointersTo(arguments).data(),
                                    pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end, reading would never report that the child had
    // ended.
    close(ends[1]);
    if (!failure) return;
    // The destructor does not run when a constructor throws, so the pipe is closed here.
    close(logPipe_);
    throw std::runtime_error("cannot start " + program);
}

RunningMavu::~RunningMavu() {
    // The kill comes first, as the wait would otherwise last until the child ended by itself.
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    close(logPipe_);
}

double RunningMavu::awaitLog(std::string_view text) {
    constexpr int patienceMs = 30'000;
    // The whole log so far is searched, so a text split between two reads is found, and one that
    // came earlier returns at once, with the time of this call.
    while (!contains(log_, text)) {
        pollfd readable{logPipe_, POLLIN, 0};
        char buffer[4096];
        // The 30 seconds apply to each wait for output, not to the whole search. Silence for that
        // long and the end of the log both give 0 and so throw.
        const ssize_t count = poll(&readable, 1, patienceMs) == 1 ? read(logPipe_, buffer, sizeof buffer) : 0;
        if (count <= 0) throw std::runtime_error(fmt::format("mavu never logged \"{}\":\n{}", text, log_));
        log_.append(buffer, count);
    }
    return clockSeconds() - startTime_;
}

double RunningMavu::cpuSeconds() const {
    clockid_t clock;
    timespec used;
    if (clock_getcpuclockid(process_, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("mavu has ended");
    return double(used.tv_sec) + double(used.tv_nsec) * 1e-9;
}

double RunningMavu::residentMiB() const { return bench::residentMiB(std::to_string(process_)); }

}  // namespace mavu::bench
