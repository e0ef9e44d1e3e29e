#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace mavu::bench {

/// What follows the group's name on the command line.
using Arguments = std::span<const std::string>;

/// The figures whose names start with one word. It makes its own `World`, `Engine` or `Application`;
/// data and cache folders are temporary ones.
struct Group {
    std::string name;
    void (*measure)(Arguments);
};
const std::vector<Group>& groups();

/// Prints one "name value" line.
void report(std::string_view name, double value);

double clockSeconds();
/// How long `work` takes, with the GL work that it queued.
double seconds(const std::function<void()>& work);

double median(std::vector<double> values);
/// Of that many runs, after one to warm up.
double medianOf(int runs, const std::function<double()>& measure);
double medianSeconds(int runs, const std::function<void()>& work);

/// Of this process, or of the one with that id.
double residentMiB(const std::string& process = "self");

}  // namespace mavu::bench
