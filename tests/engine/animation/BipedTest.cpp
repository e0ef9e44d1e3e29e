/*
 * Tests a whole-body solver and the vector and turn arithmetic that goes with it. The solver tests
 * build a pose with standing, put the goals on it with goalsOn, move a few of them and solve;
 * since untouched goals must give the pose back, whatever changes is due to the moved ones.
 * jointsOf lists a pose's joints in one fixed order, on which bonesOf and differenceOf rely to
 * compare poses. The arithmetic tests compare four-lane functions with their single-value forms
 * bit by bit, and single-value forms with the operators or the standard library.
 */
#include "engine/animation/solvers/Biped.h"

#include "engine/animation/solvers/LaneGeometry.h"
#include "engine/animation/solvers/Turns.h"

#include "support/WorldTest.h"

#include <bit>

namespace mavu {
namespace {

// These index a pose's limbs and the bend goals alike, and jointsOf lists the limbs in the same
// order.
constexpr int leftArm = 0, rightArm = 1, leftLeg = 2, rightLeg = 3;

/// A relaxed adult whose elbows and knees are bent by 5 degrees, or not at all.
BipedPose standing(float bend = 5) {
    BipedPose pose{
        .pelvis = {{0, 0.98f, 0}}, .spine = {{{{0, 1.06f, 0}}, {{0, 1.17f, 0.01f}}, {{0, 1.29f, 0}}}}, .spineCount = 3};
    for (int i = 0; i < limbCount; ++i) {
        // Left is at negative x and the pose faces positive z. The fold has opposite signs so that
        // forearms swing forwards and shins backwards.
        const float side = isLeft(i) ? -1 : 1, fold = isArm(i) ? -bend : bend;
        const Quaternion hang = Quaternion::euler(0, 0, side * (isArm(i) ? 12 : 2));
        LimbPose& limb = pose.limbs[i];
        limb.anchor = limb.upper.position =
            isArm(i) ? Vector3(side * 0.18f, 1.43f, 0) : Vector3(side * 0.09f, 0.92f, 0);
        // An arm is 0.3 + 0.25 = 0.55 long and a leg 0.43 + 0.41 = 0.84; whether a target is
        // within reach depends on these sums.
        limb.lower.position = limb.anchor + hang * Vector3::down * (isArm(i) ? 0.3f : 0.43f);
        limb.end.position =
            limb.lower.position + hang * Quaternion::euler(fold, 0, 0) * Vector3::down * (isArm(i) ? 0.25f : 0.41f);
        // Measured last, because it reads the joints placed above. With no bend they lie on one
        // line, which by itself does not tell which way the limb folds.
        limb.hinge = measureHinge(limb, i, Vector3::forward);
    }
    return pose;
}

BipedGoals goalsOn(const BipedPose& pose) {
    BipedGoals goals;
    goals.effectors[0] = {pose.spine[0], 1, 1};
    for (int i = 0; i < limbCount; ++i) {
        goals.effectors[rootEffector(i)] = {pose.limbs[i].upper, 1, 1};
        goals.effectors[endEffector(i)] = {pose.limbs[i].end, 1, 1};
        goals.bends[i] = {bendGoalOf(pose.limbs[i]), 1};
    }
    return goals;
}

std::vector<Joint> jointsOf(const BipedPose& pose) {
    // The trunk takes places 0 to 3, then each limb takes three: 4 to 6, 7 to 9, 10 to 12 and 13
    // to 15. The table of parents in bonesOf counts on this order.
    std::vector<Joint> joints{pose.pelvis, pose.spine[0], pose.spine[1], pose.spine[2]};
    for (const LimbPose& limb : pose.limbs) joints.insert(joints.end(), {limb.upper, limb.lower, limb.end});
    return joints;
}

/// Where each joint lies in its parent's frame, which no solve may change.
std::vector<Vector3> bonesOf(const BipedPose& pose) {
    // Both upper arms, 4 and 7, hang from the last spine joint, 3, and both thighs, 10 and 13,
    // from the pelvis. The pelvis is its own parent, which gives a bone of zero, so moving or
    // turning the whole body as one changes nothing here.
    constexpr int parents[] = {0, 0, 1, 2, 3, 4, 5, 3, 7, 8, 0, 10, 11, 0, 13, 14};
    const auto joints = jointsOf(pose);
    std::vector<Vector3> bones;
    for (size_t i = 0; i < joints.size(); ++i)
        bones.push_back(joints[parents[i]].rotation.inverse() * (joints[i].position - joints[parents[i]].position));
    return bones;
}

// The largest move and the largest turn among the joints, which may come from two different
// joints.
struct Difference {
    float metres = 0, degrees = 0;
};

Difference differenceOf(const BipedPose& a, const BipedPose& b) {
    Difference most;
    const auto first = jointsOf(a), second = jointsOf(b);
    for (size_t i = 0; i < first.size(); ++i) {
        most.metres = std::max(most.metres, distance(first[i].position, second[i].position));
        most.degrees = std::max(most.degrees, angle(first[i].rotation, second[i].rotation));
    }
    return most;
}

// A failed ASSERT leaves only this function, which therefore has to return void; the sweep wraps
// the call in ASSERT_NO_FATAL_FAILURE to end the test as well.
void expectWhole(const BipedPose& solved, const BipedPose& input) {
    const auto bones = bonesOf(solved), before = bonesOf(input);
    for (size_t i = 0; i < bones.size(); ++i) ASSERT_LE(distance(bones[i], before[i]), 1e-4f) << "bone " << i;
}

TEST(Biped, ReturnsThePoseWhenEveryTargetIsOnItsBone) {
    for (float bend : {0.f, 5.f, 90.f, 160.f}) {
        const BipedPose pose = standing(bend);
        const Difference change = differenceOf(solveBiped(pose, goalsOn(pose)), pose);
        EXPECT_LT(change.metres, 1e-4f) << bend;
        EXPECT_LT(change.degrees, 0.1f) << bend;
    }
}

struct Sweep {
    const char* name;
    std::vector<Effector> moved;  ///< The first is on the path and the others keep their places around it.
    std::vector<Vector3> path;
};

// Hands and feet are left out, so their targets stay behind while the trunk moves.
const std::vector wholeTrunk{Effector::Body, Effector::LeftShoulder, Effector::RightShoulder, Effector::LeftThigh,
                             Effector::RightThigh};

TEST(Biped, SweepsNeverPopStretchABoneOrSlideAFoot) {
    const Sweep sweeps[] = {
        {"hand forwards and overhead",
         {Effector::RightHand},
         {{0.2f, 1.1f, 0.35f}, {0.18f, 1.45f, 0.45f}, {0.18f, 1.8f, 0.3f}, {0.18f, 1.92f, 0}, {0.18f, 2.8f, 0}}},
        {"hand out sideways and far round",
         {Effector::RightHand},
         {{0.6f, 1.4f, 0}, {3, 1.4f, 0}, {0, 1.4f, 3}, {-1.5f, 0.2f, 1}, {0.3f, -0.5f, 0.3f}}},
        {"hand across the chest", {Effector::LeftHand}, {{-0.2f, 1.2f, 0.3f}, {0.2f, 1.4f, 0.2f}, {1.2f, 1.4f, 0.3f}}},
        {"hand back through its bend goal",
         {Effector::LeftHand},
         {{-0.24f, 1.13f, -0.3f}, {-0.24f, 1.4f, -0.45f}, {-0.3f, 1.4f, -1.5f}}},
        {"kick through the knee's bend goal",
         {Effector::RightFoot},
         {{0.1f, 0.3f, 0.3f}, {0.1f, 0.6f, 0.6f}, {0.1f, 1.3f, 0.6f}, {0.9f, 1, 0.2f}}},
        {"lunge", {Effector::LeftFoot}, {{-0.1f, 0.08f, 1.1f}, {-1, 0.08f, 0}, {-0.1f, 0.08f, -1}}},
        {"squat, sway and jump", wholeTrunk, {{0, 0.6f, -0.1f}, {0.5f, 0.9f, 0}, {0, 2, 0}}},
        {"hips",
         {Effector::LeftThigh, Effector::RightThigh},
         {{0.1f, 0.92f, 0}, {-0.09f, 1.1f, 0}, {-0.09f, 0.7f, -0.4f}, {-0.09f, 0.9f, 0.5f}}},
        {"shoulder", {Effector::RightShoulder}, {{0.15f, 1.4f, 0.3f}, {0.2f, 1.15f, 0}, {1.5f, 1.5f, -0.5f}}},
    };
    const BipedPose rest = standing();
    for (const auto& [name, moved, path] : sweeps) {
        SCOPED_TRACE(name);
        BipedGoals goals = goalsOn(rest);
        // A reference into the goals: the loop below moves it along with the others, which is what
        // brings it to the corner.
        const Vector3& place = goals.effectors[int(moved[0])].target.position;
        BipedPose last = rest;
        Difference worst;
        Vector3 worstAt;
        float slide = 0;
        for (Vector3 corner : path) {
            while (distance(place, corner) > 1e-4f) {
                // Worked out before any target moves, so all of them shift by the same amount and
                // keep their spacing. The last step to a corner may be shorter than 1 mm and lands
                // on it.
                const Vector3 step = moveTowards(place, corner, 0.001f) - place;
                for (Effector effector : moved) goals.effectors[int(effector)].target.position += step;
                // Solves from the rest pose every time, not from the last result, so a jump
                // between neighbouring targets is the solver's own and is not smoothed by earlier
                // solutions.
                const BipedPose solved = solveBiped(rest, goals);
                ASSERT_NO_FATAL_FAILURE(expectWhole(solved, rest));
                const Difference jump = differenceOf(solved, std::exchange(last, solved));
                if (jump.degrees > worst.degrees) worstAt = place;
                worst = {std::max(worst.metres, jump.metres), std::max(worst.degrees, jump.degrees)};
                // The feet must stay on their targets even where the trunk is sent up to a height
                // of 2, beyond what the legs can reach.
                for (int leg : {leftLeg, rightLeg})
                    slide = std::max(slide, distance(solved.limbs[leg].end.position,
                                                     goals.effectors[endEffector(leg)].target.position));
            }
        }
        EXPECT_LT(worst.metres, 0.015f) << "in a step of 1 mm, near " << worstAt;
        EXPECT_LT(worst.degrees, 3) << "in a step of 1 mm, near " << worstAt;
        EXPECT_LT(slide, 0.0005f);
    }
}

TEST(Biped, AHandMovesTheTrunkOnlyOnceItIsOutOfReach) {
    const BipedPose rest = standing();
    BipedGoals goals = goalsOn(rest);
    Joint& hand = goals.effectors[int(Effector::RightHand)].target;

    // About 0.45 from the shoulder at (0.18, 1.43, 0) and so within the arm's 0.55: the trunk has
    // no reason to move.
    hand = {{0.2f, 1.4f, 0.45f}, Quaternion::euler(-90, 0, 30)};
    const BipedPose near = solveBiped(rest, goals);
    EXPECT_CLOSE(near.limbs[rightArm].end.position, hand.position, 1e-4f);
    EXPECT_LT(angle(near.limbs[rightArm].end.rotation, hand.rotation), 0.1f);
    EXPECT_CLOSE(near.spine[2].position, rest.spine[2].position, 1e-4f);
    EXPECT_LT(near.limbs[rightArm].lower.position.y, 1.35f) << "the elbow hangs down";

    // Now about 0.9 away, 0.35 more than the arm is long, so the shoulder has to come forwards by
    // roughly that much.
    hand.position.z = 0.9f;
    const BipedPose far = solveBiped(rest, goals);
    EXPECT_CLOSE(far.limbs[rightArm].end.position, hand.position, 5e-4f);
    EXPECT_GT(far.limbs[rightArm].upper.position.z, 0.3f);
    EXPECT_LT(far.pelvis.position.z, 0.15f) << "it leans and does not slide";
    EXPECT_CLOSE(far.limbs[leftArm].end.position, rest.limbs[leftArm].end.position, 5e-4f);
}

TEST(Biped, AHandMeetsATargetNearlyOppositeTheMiddleOfItsReach) {
    // Across the body and behind the back, the arm's turn is nearly undefined and easily misses by a millimetre.
    const BipedPose rest = standing();
    const Vector3 shoulder = rest.limbs[leftArm].upper.position, away = -Vector3(-0.65f, -0.15f, 0.75f).normalized();
    // The vectors side and up span the plane across away, so the loops walk rings of 16 directions
    // around it, from 0.0001 to 0.01 radians off.
    const Vector3 side = cross(away, Vector3::up).normalized(), up = cross(side, away);
    float worst = 0;
    for (float offset : {1e-4f, 3e-4f, 1e-3f, 3e-3f, 1e-2f}) {
        for (int step = 0; step < 16; ++step) {
            const float around = 2 * Pi * float(step) / 16;
            const Vector3 direction = (away + (side * std::cos(around) + up * std::sin(around)) * offset).normalized();
            BipedGoals goals = goalsOn(rest);
            Vector3& hand = goals.effectors[int(Effector::LeftHand)].target.position;
            // At 0.45 of a reach of 0.55 the arm is bent and the target is within its range, so a
            // miss is not due to distance.
            hand = shoulder + direction * 0.45f;
            worst = std::max(worst, distance(solveBiped(rest, goals).limbs[leftArm].end.position, hand));
        }
    }
    EXPECT_LT(worst, 2e-6f);
}

TEST(Biped, StraightLimbsFoldTheHumanWayAndSwivelToTheirGoals) {
    const BipedPose rest = standing(0);
    BipedGoals goals = goalsOn(rest);
    // Brings the hand and the foot 0.2 nearer to their roots, so the straight limbs have to fold:
    // the elbow goes back and the knee forwards.
    for (int limb : {leftArm, leftLeg}) goals.effectors[endEffector(limb)].target.position.y += 0.2f;
    BipedPose solved = solveBiped(rest, goals);
    EXPECT_LT(solved.limbs[leftArm].lower.position.z, -0.1f);
    EXPECT_GT(solved.limbs[leftLeg].lower.position.z, 0.1f);

    // A goal out to the left swings the knee from the front to the side, into the plane z = 0.
    goals.bends[leftLeg].position = {-0.6f, 0.6f, 0};
    solved = solveBiped(rest, goals);
    EXPECT_LT(solved.limbs[leftLeg].lower.position.x, -0.3f);
    EXPECT_NEAR(solved.limbs[leftLeg].lower.position.z, 0, 1e-3f);
}

TEST(Biped, TurningTheHipsLeavesTheShoulders) {
    const BipedPose rest = standing(30);
    BipedGoals goals = goalsOn(rest);
    for (int leg : {leftLeg, rightLeg}) {
        // Only the thighs' targets turn, about the vertical axis through the pelvis. The
        // shoulders' targets stay, so the spine has to take up the 40 degrees.
        Vector3& thigh = goals.effectors[rootEffector(leg)].target.position;
        thigh = Quaternion::euler(0, 40, 0) * thigh;
    }
    const BipedPose solved = solveBiped(rest, goals);
    EXPECT_NEAR(solved.pelvis.rotation.eulerAngles().y, 40, 2);
    EXPECT_CLOSE(solved.limbs[leftArm].upper.position, rest.limbs[leftArm].upper.position, 0.005f);
}

TEST(Biped, AFrameIsTheTurnThatTakesTheAxesToIt) {
    // Each of these turns has a different largest component, from which its frame is worked out.
    const Quaternion turns[] = {Quaternion::identity,          Quaternion::euler(180, 0, 0),
                                Quaternion::euler(0, 180, 0),  Quaternion::euler(0, 0, 180),
                                Quaternion::euler(30, -70, 5), Quaternion::euler(170, 20, -160)};
    for (const Quaternion& turn : turns) {
        SCOPED_TRACE(concat(turn.eulerAngles()));
        // The first vector is twice unit length and the second is not at right angles to it; the
        // frame must come out as a unit turn all the same.
        const Quaternion frame = frameOf(turn * Vector3::right * 2, turn * (Vector3::up + Vector3::right * 0.5f));
        EXPECT_LT(angle(frame, turn), 1e-3f);
        EXPECT_NEAR(dot(frame, frame), 1, 1e-6f);
    }
    // The second vector is only about 0.0001 radians off the first, yet it still has to settle the
    // turn about it.
    const Quaternion nearlyAlong = frameOf(Vector3::right, Vector3(1, 1e-4f, 0));
    EXPECT_LT(angle(nearlyAlong, Quaternion::identity), 1e-3f);
    EXPECT_NEAR(dot(nearlyAlong, nearlyAlong), 1, 1e-6f);
}

TEST(Biped, TurnsByLanesEqualTheOperatorsToTheBit) {
    // Not unit on purpose: every lane and every sign of the product shows.
    const Quaternion turns[] = {Quaternion::euler(30, -70, 5), {0.1f, -0.7f, 0.3f, -0.2f}, {-3, 0.5f, 2, 1e-3f}};
    const Vector3 points[] = {{1, 2, 3}, {-0.3f, 1e-4f, -7}};
    for (const Quaternion& a : turns) {
        for (const Quaternion& b : turns) {
            // Compared with == and no tolerance, so both ways have to round alike too.
            const Quaternion lanes = composed(a, b), plain = a * b;
            EXPECT_TRUE(lanes.x == plain.x && lanes.y == plain.y && lanes.z == plain.z && lanes.w == plain.w);
        }
        for (Vector3 point : points) EXPECT_TRUE(identical(turned(a, point), a * point)) << point;
    }
}

TEST(Biped, FourLanesAtOnceEqualTheirLanesOneByOneToTheBit) {
    // Each set of four takes every branch somewhere: a vector too short to have a direction, one opposite its
    // partner, turns that are unit, nearly unit, not unit or zero, angles too small to take a sine of, and every
    // quadrant and range of the arc tangent.
    const std::array<Vector3, 4> pointSets[] = {
        {Vector3(1, 2, 3), Vector3(-0.3f, 1e-4f, -7), Vector3(), Vector3(1e-8f, 0, 0)},
        {Vector3(0, -1, 0), Vector3(0.6f, 0, 0.8f), Vector3(-2, 0.5f, 0.1f), Vector3(1e-7f, 2e-7f, 0)},
        {Vector3(-1, 0, 0), Vector3(-0.6f, 0, -0.8f), Vector3(2, -0.5f, -0.1f), Vector3(0, 0, 1)}};
    const std::array<Quaternion, 4> turnSets[] = {{Quaternion::euler(30, -70, 5), Quaternion(0.1f, -0.7f, 0.3f, -0.2f),
                                                   Quaternion(-3, 0.5f, 2, 1e-3f), Quaternion(0, 0, 0, 0)},
                                                  {Quaternion::euler(170, 20, -160), Quaternion(0, 0, 0, 1.0000002f),
                                                   Quaternion(1e-11f, 0, 0, 0), Quaternion::identity}};
    const std::array<float, 4> numbers[] = {
        {0, -1, 0.41421f, 2.41422f}, {-0.99999f, 1e-30f, -7, 0.7f}, {-0.f, 1e8f, 0.3f, -1e-7f}};

    // Comparing bits tells -0 from 0, which == does not, and lets a NaN match a NaN of the same
    // bits.
    const auto same = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); };
    const auto sameVector = [&](Vector3 a, Vector3 b) { return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z); };
    const auto sameTurn = [&](Quaternion a, Quaternion b) {
        return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z) && same(a.w, b.w);
    };
    const auto lanesOfSet = [](const auto& set) { return inLanes(set, [](auto thing) { return thing; }); };

    for (const auto& a : pointSets) {
        const VectorLanes av = lanesOfSet(a);
        // Each set meets itself and the others. The second and third hold opposite vectors, such
        // as (0.6, 0, 0.8) and (-0.6, 0, -0.8); a set paired with itself makes a - b zero for
        // turnBy.
        for (const auto& b : pointSets) {
            const VectorLanes bv = lanesOfSet(b);
            const VectorLanes unit = unitOr(av, bv), flat = across(av, unitOr(bv, av));
            const TurnLanes swung = swing(unitOr(av, bv), unitOr(bv, av)), turn = turnBy(av - bv);
            const Lanes about = angleAbout(unitOr(bv, av), av, bv);
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(concat(a[i], " and ", b[i]));
                EXPECT_TRUE(sameVector(unit[i], unitOr(a[i], b[i])));
                EXPECT_TRUE(sameVector(flat[i], across(a[i], unitOr(b[i], a[i]))));
                EXPECT_TRUE(sameTurn(swung[i], swing(unitOr(a[i], b[i]), unitOr(b[i], a[i]))));
                EXPECT_TRUE(sameTurn(turn[i], turnBy(a[i] - b[i])));
                EXPECT_TRUE(same(about[i], angleAbout(unitOr(b[i], a[i]), a[i], b[i])));
            }
        }
        for (const auto& q : turnSets) {
            const TurnLanes qt = lanesOfSet(q);
            const VectorLanes moved = turned(qt, av);
            const TurnLanes unit = unitized(qt);
            for (const auto& r : turnSets) {
                const TurnLanes both = composed(qt, lanesOfSet(r));
                for (int i = 0; i < 4; ++i) EXPECT_TRUE(sameTurn(both[i], composed(q[i], r[i]))) << q[i] << r[i];
            }
            for (int i = 0; i < 4; ++i) {
                EXPECT_TRUE(sameVector(moved[i], turned(q[i], a[i]))) << q[i] << a[i];
                EXPECT_TRUE(sameTurn(unit[i], unitized(q[i]))) << q[i];
            }
        }
    }
    for (const auto& y : numbers) {
        for (const auto& x : numbers) {
            const Lanes yl = lanesOfSet(y), xl = lanesOfSet(x);
            // An arc cosine exists only from -1 to 1, so the lanes and the single values are
            // clamped alike first.
            const Lanes tangent = arcTangent(yl, xl), cosine = arcCosine(clampLanes(xl, lanesOf(-1.f), lanesOf(1.f)));
            const Lanes ramped = ramp(yl, yl + 1.5f, xl);
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(concat(y[i], ", ", x[i]));
                EXPECT_TRUE(same(tangent[i], arcTangent(y[i], x[i])));
                EXPECT_TRUE(same(cosine[i], arcCosine(std::clamp(x[i], -1.f, 1.f))));
                EXPECT_TRUE(same(ramped[i], ramp(y[i], y[i] + 1.5f, x[i])));
            }
        }
    }
}

TEST(Biped, ArcTangentsAndCosinesAgreeWithTheLibraryToAFewUlps) {
    // Signed zeros, the edges between the series' three ranges, and steep and shallow slopes in every quadrant.
    const float values[] = {0, 1e-30f, 1e-7f, 0.3f, 0.41421f, 0.41422f, 1, 2.41421f, 2.41422f, 7, 1e8f};
    const auto within = [](double got, double exact) {
        const float magnitude = float(std::abs(exact));
        // Allows three steps between neighbouring floats at the size of the exact value. The added
        // 1e-30 alone decides for results as tiny as 1e-30 / 1e8 = 1e-38.
        return std::abs(got - exact) <= 3 * double(std::nextafter(magnitude, INFINITY) - magnitude) + 1e-30;
    };
    for (float y : values) {
        for (float x : values) {
            for (const auto& [sy, sx] : {std::pair{1.f, 1.f}, {-1.f, 1.f}, {1.f, -1.f}, {-1.f, -1.f}}) {
                // A sign of -1 turns 0 into -0, which matters here: the arc tangent of 0 over -1
                // is pi, and that of -0 over -1 is -pi.
                const float got = arcTangent(sy * y, sx * x);
                const double exact = std::atan2(double(sy * y), double(sx * x));
                EXPECT_TRUE(within(got, exact)) << sy * y << ", " << sx * x << ": " << got << " for " << exact;
                // Within the tolerance above, 0 and -0 count as equal, so the sign is checked by
                // itself.
                EXPECT_EQ(std::signbit(got), std::signbit(exact)) << sy * y << ", " << sx * x;
            }
        }
    }
    for (float x : {-1.f, -0.99999f, -0.5f, 0.f, 1e-6f, 0.7f, 0.9999999f, 1.f})
        EXPECT_NEAR(arcCosine(x), std::acos(double(x)), 3e-7) << x;
}

TEST(Biped, SenselessTargetsGiveAWholeAndFinitePose) {
    const BipedPose rest = standing();
    // Not a number, infinite, too large to square in a float (1e30), so large that neighbouring
    // floats are 1 apart (9e6), the origin, and the left shoulder itself, from which the arm has
    // no direction to its target.
    const Vector3 places[] = {
        {NAN, 0, 0}, {INFINITY, 1, 0}, {1e30f, 0, 0}, {9e6f, 0, 0}, {}, rest.limbs[leftArm].upper.position};
    for (Vector3 place : places) {
        // With -1 all effectors get the senseless target at once, with the other values one at a
        // time; the bend goals get it in every round.
        for (int only = -1; only < effectorCount; ++only) {
            SCOPED_TRACE(concat(place, " for effector ", only));
            BipedGoals goals = goalsOn(rest);
            // The turn is senseless too: its one component that can differ from zero is place.x,
            // so it is not unit, and for the origin it is all zero.
            for (int i = 0; i < effectorCount; ++i)
                if (only < 0 || i == only) goals.effectors[i].target = {place, {place.x, 0, 0, 0}};
            for (BendGoal& bend : goals.bends) bend.position = place;
            const BipedPose solved = solveBiped(rest, goals);
            const auto bones = bonesOf(solved), before = bonesOf(rest);
            for (size_t i = 0; i < bones.size(); ++i) EXPECT_CLOSE(bones[i], before[i], 0.01f);
        }
    }
}

}  // namespace
}  // namespace mavu
