/*
 * Ties the name of each group to the function that measures it. The functions are declared here
 * rather than in a header, so a signature changed in its own file must be changed here too.
 */
#include "tools/bench/Bench.h"

namespace mavu::bench {

// Each is in the file of its subject.
void measureStart(Arguments);
void measureIdle(Arguments);
void measureTweens(Arguments);
void measureUi(Arguments);
void measureIk(Arguments);
void measurePose(Arguments);
void measureGif(Arguments);
void measureMarks(Arguments);
void measureStrokeFrames(Arguments);
void measureAnimation(Arguments);
void measureSoak(Arguments);

// Two entries share the name "marks", so a search that stops at the first match would miss the
// second.
const std::vector<Group>& groups() {
    // clang-format off
    static const std::vector<Group> all = {
        {"start", measureStart},
        {"idle", measureIdle},
        {"tween", measureTweens},
        {"ui", measureUi},
        {"ik", measureIk},
        {"pose", measurePose},
        {"gif", measureGif},
        {"marks", measureMarks},
        {"marks", measureStrokeFrames},
        {"animation", measureAnimation},
        {"soak", measureSoak},
    };
    // clang-format on
    return all;
}

}  // namespace mavu::bench
