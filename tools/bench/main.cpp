/*
 * Runs the group named by the first argument, or every group if there is none, each with a scratch
 * folder of its own.
 */
#include "engine/automation/ScratchFolder.h"
#include "tools/bench/Bench.h"

int main(int argc, char** argv) try {
    using namespace mavu::bench;
    const std::string wanted = argc > 1 ? argv[1] : "";
    // The minimum keeps the start inside argv: with no arguments both ends are argv + 1 and the
    // list is empty.
    const std::vector<std::string> arguments(argv + std::min(argc, 2), argv + argc);

    if (!wanted.empty() && !std::ranges::count(groups(), wanted, &Group::name)) {
        fmt::print(stderr, "Usage: mavu-bench [GROUP]\nMeasures Mavu and prints \"name value\" lines. The groups:");
        for (const Group& group : groups()) fmt::print(stderr, " {}", group.name);
        fmt::print(stderr, "\n");
        // Help is no group name either, so it arrives here too, but counts as success.
        return wanted == "--help" || wanted == "-h" ? 0 : 1;
    }
    for (const Group& group : groups()) {
        if (!wanted.empty() && group.name != wanted) continue;
        const mavu::ScratchFolder folder;
        group.measure(arguments);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "mavu-bench: {}\n", error.what());
    return 1;
}
