/*
 * Fills one set of options from the command line and runs the program with it, unless the reader
 * already gives an exit status.
 */
#include "app/CommandLine.h"
#include "engine/platform/Memory.h"

int main(int argc, char** argv) {
    using namespace mavu;
    Memory::fixThresholds();
    Application::Options options;
    if (auto status = readCommandLine(argc, argv, "Mavu, a posing and drawing workspace for artists.", options,
                                      {{"file", "A model package to open", options.host.model}}))
        return *status;
    return Application::runInWindow(options);
}
