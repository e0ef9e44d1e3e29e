/*
 * Pins down the conventions of rotations, interpolation, curves and random integers through worked
 * values. Tolerances stand where rounding is expected; exact comparison is used where the result
 * must be the very number.
 */
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "support/WorldTest.h"

namespace mavu {
namespace {

TEST(Math, SpaceIsLeftHandedAndEulerAppliesZThenXThenY) {
    EXPECT_CLOSE(Quaternion::euler(0, 90, 0) * Vector3::forward, Vector3::right, 1e-6f);
    EXPECT_CLOSE(Quaternion::euler(90, 0, 0) * Vector3::forward, Vector3::down, 1e-6f);
    // z takes +x to +y, x takes that to +z, y takes that to +x.
    EXPECT_CLOSE(Quaternion::euler(90, 90, 90) * Vector3::right, Vector3::right, 1e-6f);
    EXPECT_CLOSE(Quaternion::euler(-10, 200, 30).eulerAngles(), Vector3(350, 200, 30), 1e-3f);
    // At 90 degrees about x, the y and z turns share one axis and the angles are not unique, so
    // the rotations are compared instead.
    const Quaternion upright = Quaternion::euler(90, 40, 15);
    EXPECT_LT(angle(Quaternion::euler(upright.eulerAngles()), upright), 0.05f);
}

TEST(Math, DegenerateInputsStayFinite) {
    // The zero vector has no direction, and v to -v has no single axis to turn about.
    for (Vector3 v : {Vector3::zero, Vector3::up, Vector3::down, Vector3::back}) {
        EXPECT_CLOSE(Quaternion::lookRotation(v) * Vector3::forward, v == Vector3::zero ? Vector3::forward : v, 1e-5f);
        EXPECT_CLOSE(Quaternion::fromTo(v, -v) * v, -v, 1e-5f);
        EXPECT_TRUE(slerp(v, -v, 0.5f).finite());
    }
    EXPECT_EQ(Quaternion(0, 0, 0, 0).eulerAngles(), Vector3::zero);
    float velocity = 3;
    EXPECT_EQ(smoothDamp(1, 2, velocity, 0, 0), 1);
}

TEST(Math, InterpolationsTakeTheShortWayAndDoNotOvershoot) {
    EXPECT_NEAR(lerp(Quaternion::euler(0, 350, 0), Quaternion::euler(0, 30, 0), 0.5f).eulerAngles().y, 10, 1e-3f);
    EXPECT_CLOSE(slerp(Vector3::right, Vector3::up * 3, 0.5f), Vector3(std::sqrt(2.f), std::sqrt(2.f), 0), 1e-5f);
    float velocity = 500;
    EXPECT_EQ(smoothDamp(0, 1, velocity, 0.3f, 0.1f), 1);
    const Curve ease{{{0, 0}, {2, 4}}};
    // At a quarter of the way, 3 * 0.0625 - 2 * 0.015625 = 0.15625, times the rise of 4.
    EXPECT_FLOAT_EQ(ease.evaluate(0.5f), 4 * 0.15625f);
    EXPECT_EQ(ease.evaluate(9), 4);
}

TEST(Math, RandomIntegersExcludeTheMaximum) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Random::range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::range(0, 0), 0);
}

}  // namespace
}  // namespace mavu
