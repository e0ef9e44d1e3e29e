/*
 * Turns the command line into the options of a run, with CLI11 doing the parsing. Values are
 * written straight into the caller's options and into the strings that the extra arguments refer
 * to, so these must outlive the call.
 */
#include "app/CommandLine.h"

#include "engine/core/Strings.h"

#include <CLI/CLI.hpp>

namespace mavu {

std::optional<int> readCommandLine(int argc, char** argv, const std::string& about, Application::Options& options,
                                   std::initializer_list<ExtraArgument> extras) {
    CLI::App commandLine(about);
    commandLine.set_version_flag("--version", "Mavu " MAVU_VERSION);
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { readSize(text, options.engine); }, "Size of the window (1280x720)")
        ->type_name("WxH");
    commandLine.add_option("--language", options.host.language, "Language of the interface")
        ->check(CLI::IsMember({"English", "Chinese", "TChinese"}));
    commandLine.add_flag_callback(
        "--verbose", [] { Log::printFrom(Log::Level::Info); }, "Print the whole log, not only its warnings and errors");
    for (const ExtraArgument& extra : extras) commandLine.add_option(extra.name, extra.value, extra.help);
    // This macro returns from the function with an exit status when parsing stops, be it for an
    // error or for --help. Only a full parse reaches the line below.
    CLI11_PARSE(commandLine, argc, argv);
    return std::nullopt;
}

void readSize(std::string_view text, Engine::Options& options) {
    constexpr int longestSide = 8192;
    const auto sides = split(text, 'x');
    const int width = parseInt(sides.front()).value_or(0), height = parseInt(sides.back()).value_or(0);
    // The count matters: "1280" alone has the same front and back and would pass as a square. Text
    // that is no number counts as 0 and fails too. 8192 is still allowed, 8193 is not.
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > longestSide)
        throw CLI::ValidationError(concat(text, " is not a size such as 1280x720"));
    options.width = width;
    options.height = height;
}

}  // namespace mavu
