#include "engine/core/Global.h"

#include <vector>

namespace mavu::detail {
namespace {

struct Reset {
    void (*run)(void*);
    void* global;
};

std::vector<Reset>& resets() {
    static std::vector<Reset> all;
    return all;
}

}  // namespace

void atWorldEnd(void (*reset)(void*), void* global) { resets().push_back({reset, global}); }

void resetGlobals() {
    // A value's destructor may use another global and so bring it back.
    while (!resets().empty()) {
        Reset last = resets().back();
        resets().pop_back();
        last.run(last.global);
    }
}

}  // namespace mavu::detail
