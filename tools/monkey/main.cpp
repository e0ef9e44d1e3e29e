/*
 * Turns the command line into the settings of one seeded run, lets the monkey work through it, and
 * prints a summary. Numbers arrive as text and are checked before the application starts. The exit
 * status is 0 when the run ends without findings, and 1 after a finding or an exception.
 */
#include "app/CommandLine.h"
#include "engine/core/Strings.h"
#include "tools/monkey/Monkey.h"

#include <chrono>

int main(int argc, char** argv) try {
    using namespace mavu;
    Application::Options options;
    // These defaults pass through the same check as typed values. The help texts below repeat them
    // by hand, so a changed default has to be changed there too.
    std::string seed = "1", actions = "2000", leaveEvery = "100", journal, folder;
    if (auto status =
            readCommandLine(argc, argv, "Runs Mavu under a seeded random user, without a display.", options,
                            {{"--seed", "Of the random user (1)", seed},
                             {"--actions", "How many the user takes (2000)", actions},
                             {"--leave-every", "Actions between checks that the screen can be left (100)", leaveEvery},
                             {"--journal", "Writes the actions to this file, as a script for mavu-drive", journal},
                             {"--data", "Holds data, cache, album and sync folder (a temporary one)", folder}}))
        return *status;

    // Refuses text that is no number as well as 0 and negative numbers, and names the option in
    // the message.
    const auto number = [](const std::string& text, const char* what) {
        const auto value = parseInt(text);
        if (!value || *value < 1) throw std::runtime_error(concat(what, " must be a whole number above 0"));
        return *value;
    };
    // The initializers must keep the order in which Settings declares its members. The time limits
    // are not named here and keep their defaults.
    monkey::Settings settings{.seed = std::uint64_t(number(seed, "--seed")),
                              .actions = number(actions, "--actions"),
                              .leaveEvery = number(leaveEvery, "--leave-every"),
                              .width = options.engine.width,
                              .height = options.engine.height,
                              .journal = journal,
                              .folder = folder};
    const auto started = std::chrono::steady_clock::now();
    monkey::Monkey monkey(settings);
    // This inner handler can still ask the monkey which action was under way; the handler of main
    // itself runs after the monkey is gone.
    try {
        monkey.run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "mavu-monkey: seed {}, action {}: {}\n", settings.seed, monkey.action(), error.what());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print(
        "mavu-monkey: seed {}: {} actions and {} checks that the screen can be left, in {} frames and {:.0f} s; "
        "{} errors logged, {} findings\n",
        settings.seed, settings.actions, monkey.leaveChecks(), monkey.frames(), seconds, monkey.errorCount(),
        monkey.findings().size());
    fmt::print("{} screens:\n", monkey.screens().size());
    for (const std::string& screen : monkey.screens()) fmt::print("  {}\n", screen);
    // Line breaks are written out as "\n", so that each error takes one line of the output.
    for (const std::string& error : monkey.errors()) fmt::print("  error: {}\n", replaceAll(error, "\n", "\\n"));
    for (const std::string& finding : monkey.findings()) fmt::print("finding: {}\n", finding);
    // Logged errors are printed but do not change the status; findings do.
    return monkey.findings().empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "mavu-monkey: {}\n", error.what());
    return 1;
}
