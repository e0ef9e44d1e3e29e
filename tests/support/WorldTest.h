#pragma once

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace mavu {

/// Collects the log. A test fails if it ends with an error that it did not take.
class LogCheck {
public:
    LogCheck() { Log::silence(); }
    ~LogCheck() {
        for (auto& text : errors) ADD_FAILURE() << "logged error: " << text;
    }

    /// Removes the errors that contain `piece` and counts them.
    int takeErrors(std::string_view piece = "") { return take(errors, piece); }
    int takeWarnings(std::string_view piece = "") { return take(warnings, piece); }
    int takeInfos(std::string_view piece = "") { return take(infos, piece); }

    std::vector<std::string> infos, warnings, errors;

private:
    static int take(std::vector<std::string>& texts, std::string_view piece) {
        return int(std::erase_if(texts, [&](const std::string& text) { return text.find(piece) != text.npos; }));
    }

    Log::Listener listener{[this](const Log::Entry& entry) {
        (entry.level == Log::Level::Error     ? errors
         : entry.level == Log::Level::Warning ? warnings
                                              : infos)
            .push_back(entry.text);
    }};
};

/// A world without a window, stepped by hand at 60 frames a second.
class WorldTest : public testing::Test, public LogCheck {
protected:
    void step(int frames = 1, float dt = 1 / 60.f) {
        while (frames-- > 0) World::step(dt);
    }
    void wait(float seconds) { step(ceilToInt(seconds * 60)); }

    World world;
};

inline void PrintTo(const AnyRef& ref, std::ostream* out) { *out << ref.text(); }
template <detail::OneOf<Vector2, Vector3, Vector4, Quaternion, Color, Rect> T>
std::ostream& operator<<(std::ostream& out, const T& value) {
    return out << toText(value);
}

}  // namespace mavu

/// For vectors.
#define EXPECT_CLOSE(a, b, tolerance) \
    EXPECT_LE(distance(a, b), tolerance) << ::mavu::toText(a) << " is not " << ::mavu::toText(b)
