/*
 * Measures the program from outside, as a process of its own. One function takes medians over five
 * launches; the other lets a single launch come to rest and then samples its processor time.
 */
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "tools/bench/Bench.h"
#include "tools/bench/RunningMavu.h"

#include <thread>

namespace mavu::bench {

void measureStart(Arguments) {
    std::vector<double> window, posable, memory;
    for (int run = 0; run < 5; ++run) {
        RunningMavu mavu({"ch_001"});
        window.push_back(mavu.awaitLog("first frame shown"));
        // Both waits count from the launch, so this time includes the one above.
        posable.push_back(mavu.awaitLog("ready to pose"));
        memory.push_back(mavu.residentMiB());
    }
    report("start.window_ms", median(window) * 1000);
    report("start.posable_ms", median(posable) * 1000);
    report("start.memory_mib", median(memory));
}

void measureIdle(Arguments) {
    using namespace std::chrono_literals;
    // A first-use bubble keeps its target bouncing until it is answered.
    Files::writeText(Paths::data() + "/host.json", R"({"tips":false})");
    RunningMavu mavu({"ch_001"});
    mavu.awaitLog("ready to pose");
    std::this_thread::sleep_for(5s);  // The view flies in.
    const double share = medianOf(3, [&] {
        const double cpuBefore = mavu.cpuSeconds(), before = clockSeconds();
        std::this_thread::sleep_for(2s);
        // Processor seconds per second of real time: 0.1 s used during 2 s gives 0.05, reported as
        // 5 percent.
        return (mavu.cpuSeconds() - cpuBefore) / (clockSeconds() - before);
    });
    report("idle.cpu_percent", share * 100);
}

}  // namespace mavu::bench
