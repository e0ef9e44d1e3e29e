#pragma once

#include "engine/automation/ScratchFolder.h"

#include <string>
#include <vector>

namespace mavu::bench {

/// The real program in a process of its own, on fresh data: in a window if there is a display, else offscreen.
class RunningMavu {
public:
    explicit RunningMavu(std::vector<std::string> arguments = {});
    ~RunningMavu();

    /// Waits until its log holds the text. Gives the seconds since it was started.
    double awaitLog(std::string_view text);
    double cpuSeconds() const;
    double residentMiB() const;

private:
    ScratchFolder folder_;
    int process_ = 0, logPipe_ = -1;
    double startTime_ = 0;
    std::string log_;
};

}  // namespace mavu::bench
