/*
 * Checks the easing functions, first at single points and at both ends, then as sequences that
 * yield one eased value a frame. getEquation turns an enumerator into a function of progress, and
 * TimeEquation wraps one and plays it over a duration, once or without end. The sequences read the
 * world's clock as they are walked, so each value taken must be followed by a step.
 */
#include "support/WorldTest.h"
#include "tween/TimeEquation.h"

namespace mavu {
namespace {

using E = Equations::Enum;
using Easings = WorldTest;

TEST_F(Easings, MatchValuesWorkedOutByHand) {
    // The values come from the formulas: outQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. They are rounded,
    // hence the wide tolerance below.
    const struct {
        E easing;
        float p, value;
    } cases[]{
        {E::sin, 0.75f, -1},
        {E::cosOnePi, 1, -1},
        {E::spring, 0.58f, 1.084f},
        {E::spring, 3, 1},
        {E::outQuad, 0.5f, 0.75f},
        {E::inOutCubic, 0.75f, 0.9375f},
        {E::outInQuart, 0.25f, 0.46875f},
        {E::outQuint, 0.5f, 0.96875f},
        {E::inOutSine, 0.25f, 0.14645f},
        {E::inExpo, 0.5f, 0.03025f},
        {E::inOutExpo, 0.5f, 0.50025f},
        {E::outCirc, 0.4f, 0.8f},
        {E::outBounce, 0.5f, 0.765625f},
        {E::inOutBounce, 0.25f, 0.11719f},
        {E::outElastic, 0.135f, 1.373f},
        {E::inElastic, 0.85f, -0.35355f},
        {E::inOutElastic, 0.4f, -0.11746f},
        {E::outInElastic, 0.75f, 0.75f},
        {E::inBack, 0.42f, -0.1f},
        {E::outBack2, 0.485f, 1.301f},
        {E::inOutBack2, 0.25f, -0.26186f},
    };
    for (auto [easing, p, value] : cases)
        EXPECT_NEAR(Equations::getEquation(easing)(p), value, 6e-4) << enumName(easing);
}

TEST_F(Easings, OfTheFamiliesRunFromZeroToOne) {
    // Relies on the families standing without gaps between inQuad and curve.
    for (int i = int(E::inQuad); i < int(E::curve); ++i) {
        // The exponential curves subtract 0.001, so inExpo ends at 0.999; outInExpo uses it at
        // half size and ends at 0.9995.
        const float end = E(i) == E::inExpo ? 0.999f : E(i) == E::outInExpo ? 0.9995f : 1;
        EXPECT_NEAR(Equations::getEquation(E(i))(0), 0, 1e-6) << enumName(E(i));
        EXPECT_NEAR(Equations::getEquation(E(i))(1), end, 1e-6) << enumName(E(i));
    }
    EXPECT_EQ(int(E::outCubic), 11);
    EXPECT_EQ(int(E::curve), 50);

    // The right side is evaluated only if the left one is empty, so two errors prove that both
    // were asked.
    EXPECT_FALSE(Equations::getEquation(E::curve) || Equations::getEquation(E(-7)));
    EXPECT_EQ(takeErrors("unknow e.  e=curve") + takeErrors("unknow e.  e=-7"), 2);
}

TEST_F(Easings, SequencesGiveOneValueAFrame) {
    TimeEquation linear(E::linear);
    const struct {
        EasedSequence sequence;
        std::vector<float> values;
    } cases[]{
        {linear.play(0.25f), {0, 0.4f, 0.8f, 1}},
        {linear.play(0.25f, true), {1, 0.6f, 0.2f, 0}},
        {TimeEquation().play(0), {1}},
        {TimeEquation().cosOnePi().play(0.2f), {1, 0, 1}},
        {linear.playDelta(0.25f), {0, 0.4f, 0.4f, 0.2f}},
        {linear.playInverseDelta(0.25f), {1, -0.4f, -0.4f, -0.2f}},
        {linear.playRealtime(0.25f), {0, 0.8f, 1}},
        {linear.playRepeat(0.25f), {0, 0.4f, 0.8f, 0.2f, 0.6f}},
        {linear.playPingPong(0.25f), {0, 0.4f, 0.8f, 0.8f, 0.4f}},
    };
    // Halves each 0.2 step to 0.1, or 0.4 of the duration of 0.25; playRealtime ignores this and
    // advances by 0.8. The plain plays close on a fixed end value: cosOnePi yields 1 at last, not
    // its own -1.
    Time::setScale(0.5f);
    for (auto& [sequence, values] : cases) {
        std::vector<float> seen;
        for (float value : sequence) {
            seen.push_back(value);
            // playRepeat and playPingPong have no end of their own.
            if (seen.size() == 5) break;
            step(1, 0.2f);
        }
        ASSERT_EQ(seen.size(), values.size());
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], values[i], 1e-5) << &sequence - &cases[0].sequence;
    }
}

}  // namespace
}  // namespace mavu
