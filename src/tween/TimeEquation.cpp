/*
 * Steps an easing through time, one value per increment. The first value is ready as soon as a
 * Cursor is made; each increment then moves the clock by one frame's time and evaluates again.
 * Only Forward and Inverse come to an end.
 */
#include "tween/TimeEquation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace mavu {

// With length 2, t = 3 gives 2 - |3 - 2| = 1, on the way down.
float pingPongTime(float t, float length) { return length - std::abs(repeat(t, 2 * length) - length); }

EasedSequence::Cursor EasedSequence::begin() const { return Cursor(*this); }

EasedSequence::Cursor::Cursor(EasedSequence source) : sequence(std::move(source)) {
    const float time = sequence.time;
    if (sequence.course == Course::Inverse) t = time;
    if (sequence.course == Course::Repeat || sequence.course == Course::PingPong) FAILED_IF(time <= 0, time);
    evaluate();
}

EasedSequence::Cursor& EasedSequence::Cursor::operator++() {
    // The loop must still see the closing value, so the end comes one increment after isFinal is
    // set.
    ended = isFinal;
    if (ended) return *this;
    const float dt = sequence.realtime ? Time::realDelta() : Time::delta();
    t += sequence.course == Course::Inverse ? -dt : dt;
    evaluate();
    return *this;
}

float EasedSequence::Cursor::progress() const {
    const float time = sequence.time;
    if (isFinal) return sequence.course == Course::Forward ? 1 : 0;
    if (time <= 0) return 0;
    switch (sequence.course) {
        case Course::Repeat: return repeat(t, time) / time;
        case Course::PingPong: return pingPongTime(t, time) / time;
        default: return t / time;
    }
}

void EasedSequence::Cursor::evaluate() {
    if (sequence.course == Course::Forward) isFinal = !(t < sequence.time);
    if (sequence.course == Course::Inverse) isFinal = !(t > 0);

    // The closing value is the bare 1 or 0, also for easings that end elsewhere.
    const float eased = isFinal && !sequence.delta ? progress() : sequence.equation(progress());
    // last starts at 0, so the changes add up to the latest eased value.
    value = sequence.delta ? eased - last : eased;
    last = eased;
}

}  // namespace mavu
