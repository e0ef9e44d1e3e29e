/*
 * Starts one sample by name, or lists the names if none is given. The options pass through the
 * command line reader first, then take the scene and the title, and go to runInWindow last.
 */
#include "app/CommandLine.h"
#include "engine/core/Resources.h"
#include "engine/io/Paths.h"
#include "samples/Register.h"

int main(int argc, char** argv) {
    using namespace mavu;
    Application::Options options{.prepare = registerSamples};
    std::string name;
    if (auto status = readCommandLine(argc, argv, "Shows one of Mavu's samples.", options,
                                      {{"name", "The sample; without one, they are listed", name}}))
        return *status;

    if (name.empty()) {
        const World world;
        // Only scene files count, and they are printed by stem, the form in which a name is
        // expected on the command line.
        for (const std::string& file : Resources::list("samples"))
            if (file.ends_with(".yaml")) fmt::print("{}\n", Path::stem(file));
        return 0;
    }
    options.scene = "samples/" + name;
    options.engine.title = "Mavu sample: " + name;
    return Application::runInWindow(options);
}
