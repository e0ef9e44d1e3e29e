/*
 * Runs a script of driver commands from a file or, when none is named, from standard input. The
 * exit status is 0 only if the run succeeds or the command line reader ends the program with that
 * status; an exception is printed and gives 1.
 */
#include "app/CommandLine.h"
#include "tools/drive/Driver.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) try {
    using namespace mavu;
    Application::Options options;
    std::string folder, scene = "main", scriptPath;
    if (auto status = readCommandLine(argc, argv, "Runs Mavu from a script, without a display.", options,
                                      {{"--data", "Holds data, cache, album and sync folder (a temporary one)", folder},
                                       {"--scene", "A sample to run in place of the application", scene},
                                       {"script", "One command a line (standard input); try \"help\"", scriptPath}}))
        return *status;

    Driver driver(options, folder);
    driver.chooseScene(scene);
    if (scriptPath.empty()) return driver.run(std::cin, "stdin") ? 0 : 1;

    std::ifstream script(scriptPath);
    if (!script) failCommand("cannot read " + scriptPath);
    // Defined before the run so that commands can use it. The path is made absolute first, as the
    // parent of a bare "a.txt" is empty.
    driver.define("HERE", std::filesystem::absolute(scriptPath).parent_path());
    return driver.run(script, scriptPath) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "mavu-drive: {}\n", error.what());
    return 1;
}
