#pragma once

#include <iterator>

#include "tween/Equations.h"

namespace mavu {

/// Eased progress, one value a step. Each step after the first reads the frame's time, so take one value a frame:
///
///     for (float t : TimeEquation().outCubic().play(0.25f)) {
///         group->setAlpha(t);
///         co_await nextFrame();
///     }
struct EasedSequence {
    enum class Course { Forward, Inverse, Repeat, PingPong };
    class Cursor;

    Equations::Function equation;
    float time = 0;  ///< Seconds of one run.
    Course course = Course::Forward;
    bool realtime = false;
    bool delta = false;  ///< Gives the change since the step before instead of the value.

    /// Every iteration starts afresh.
    Cursor begin() const;
    std::default_sentinel_t end() const { return {}; }
};

class EasedSequence::Cursor {
public:
    explicit Cursor(EasedSequence sequence);

    float operator*() const { return value; }
    Cursor& operator++();
    bool operator==(std::default_sentinel_t) const { return ended; }

private:
    void evaluate();
    float progress() const;

    EasedSequence sequence;
    float t = 0, last = 0, value = 0;
    bool isFinal = false, ended = false;
};

/// Makes eased sequences of one easing. The finite ones end with exactly 1, or 0 when inverse.
class TimeEquation {
public:
    TimeEquation() = default;
    explicit TimeEquation(Equations::Enum e) : _equation(Equations::getEquation(e)) {}

#define EASING(name) \
    TimeEquation name() { return *this = TimeEquation(Equations::Enum::name); }
    MAVU_EASINGS(EASING)
#undef EASING

    // clang-format off
#define FOUR_FORMS(name, course, ...) \
    EasedSequence name(__VA_ARGS__) const { return {_equation, time, course, false, false}; } \
    EasedSequence name##Realtime(__VA_ARGS__) const { return {_equation, time, course, true, false}; } \
    EasedSequence name##Delta(__VA_ARGS__) const { return {_equation, time, course, false, true}; } \
    EasedSequence name##DeltaRealtime(__VA_ARGS__) const { return {_equation, time, course, true, true}; }
    FOUR_FORMS(play, inverse ? Course::Inverse : Course::Forward, float time, bool inverse = false)
    FOUR_FORMS(playInverse, Course::Inverse, float time)
    FOUR_FORMS(playRepeat, Course::Repeat, float time)
    FOUR_FORMS(playPingPong, Course::PingPong, float time)
#undef FOUR_FORMS
    // clang-format on

private:
    using Course = EasedSequence::Course;

    Equations::Function _equation;
};

/// `t` running up to `length` and back down to 0, again and again.
float pingPongTime(float t, float length);

}  // namespace mavu
