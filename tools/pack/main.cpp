/*
 * Builds a package from a YAML description and writes it, on request together with a make rule of
 * the files it read. The package is first made whole in memory, so a description that is refused
 * leaves an earlier package untouched. Log entries are held back meanwhile and printed as warnings
 * after the writing has succeeded; a failure prints one line and returns 1.
 */
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "packer/Pack.h"

#include <CLI/CLI.hpp>

using namespace mavu;

namespace {

// Paths are made absolute, so the rule does not depend on the folder make runs in. A space gets a
// backslash, as make would otherwise read "/w/my art.png" as two files.
std::string dependencyRule(const std::string& output, const std::set<std::string>& inputs) {
    const auto escaped = [](const std::string& path) {
        return replaceAll(std::filesystem::absolute(path).string(), " ", "\\ ");
    };
    std::string rule = escaped(output) + ":";
    for (const std::string& input : inputs) rule += " " + escaped(input);
    return rule + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string description, output, depfile;
    std::vector<std::string> folders;
    CLI::App options("Builds a package from its description.", "mavu-pack");
    options.add_option("DESCRIPTION", description, "The description, in YAML")->required();
    options.add_option("OUT", output, "The package to write")->required();
    // Each -I takes a single value. Otherwise the list would also swallow the description and the
    // output that follow it.
    options.add_option("-I", folders, "A further folder to look for files in")->allow_extra_args(false);
    options.add_option("--depfile", depfile, "Writes the files that were read as a make rule");
    // Warnings are told only of a package that is written, so that a refusal stays one line.
    std::vector<std::string> warnings;
    Log::silence();
    const Log::Listener listener([&](const Log::Entry& entry) {
        if (entry.level != Log::Level::Info) warnings.push_back(replaceAll(entry.text, "\n", " "));
    });
    try {
        options.parse(argc, argv);
        pack::Sources sources(folders);
        const Bytes package = pack::pack(description, sources);
        Folders::create(Path::folder(std::filesystem::absolute(output).string()));
        Files::writeBytes(output, package);
        // Comes after the packing, since the sources know what was used only once it has been
        // read.
        if (!depfile.empty()) Files::writeText(depfile, dependencyRule(output, sources.used()));
        for (const std::string& warning : warnings) std::fprintf(stderr, "mavu-pack: warning: %s\n", warning.c_str());
        return 0;
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. It needs its own handler ahead of the
        // general one, which would report it as an error.
        return options.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mavu-pack: %s\n", replaceAll(error.what(), "\n", " ").c_str());
        return 1;
    }
}
