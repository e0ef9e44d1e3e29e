/*
 * Prints the figures and takes the timings and memory readings behind them. The timers build on
 * one another: medianSeconds repeats seconds through medianOf, which hands its values to median.
 */
#include "tools/bench/Bench.h"

#include "engine/render/Rendering.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace mavu::bench {

void report(std::string_view name, double value) {
    // Larger values get fewer decimals: 0.01234 prints as 0.012, 56.78 as 56.8 and 1234.6 as 1235.
    fmt::print("{} {:.{}f}\n", name, value, std::abs(value) >= 1000 ? 0 : std::abs(value) >= 10 ? 1 : 3);
    std::fflush(stdout);
}

double clockSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double seconds(const std::function<void()>& work) {
    // Drains GL work queued earlier, which would otherwise be charged to this work.
    Rendering::finish();
    const double start = clockSeconds();
    work();
    Rendering::finish();
    return clockSeconds() - start;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    // An even count gives the upper of the two middle values; an empty list makes at() throw.
    return values.at(values.size() / 2);
}

double medianOf(int runs, const std::function<double()>& measure) {
    measure();
    std::vector<double> values(runs);
    std::ranges::generate(values, measure);
    return median(std::move(values));
}

double medianSeconds(int runs, const std::function<void()>& work) {
    return medianOf(runs, [&] { return seconds(work); });
}

double residentMiB(const std::string& process) {
    double pages = 0, residentPages = 0;
    // If the process is gone, nothing is read and the result is 0.
    std::ifstream("/proc/" + process + "/statm") >> pages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace mavu::bench
