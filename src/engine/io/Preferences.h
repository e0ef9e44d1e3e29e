#pragma once

#include <string>

#include "engine/math/Color.h"

namespace mavu {

/// Small values that last from run to run, under any key. A key of another kind counts as absent.
/// Changes reach the disk within a second, and when the application stops.
struct Preferences {
    static int getInt(const std::string& key, int fallback = 0);
    static bool getBool(const std::string& key, bool fallback = false);
    static Color getColor(const std::string& key, Color fallback);

    static void setInt(const std::string& key, int value);
    static void setBool(const std::string& key, bool value);
    static void setColor(const std::string& key, Color value);

    static bool has(const std::string& key);
    static void remove(const std::string& key);

    /// Writes any changes now. A failure is logged, and the next save tries again.
    static bool save();
};

}  // namespace mavu
