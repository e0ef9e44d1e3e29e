#include "app/CommandLine.h"

int main(int argc, char** argv) {
    using namespace mavu;
    Application::Options options;
    if (auto status = readCommandLine(argc, argv, "Mavu, a posing and drawing workspace for artists.", options,
                                      {{"file", "A model package to open", options.host.model}}))
        return *status;
    return Application::runInWindow(options);
}
