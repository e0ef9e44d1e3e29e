#include "engine/animation/solvers/Trunk.h"

#include "engine/animation/solvers/Turns.h"

namespace mavu {
namespace {

constexpr int freedoms = 9;
using Numbers = std::array<float, freedoms>;
using Square = std::array<Numbers, freedoms>;

constexpr float maxBend = 1.75f;

// The rounds are few, fixed in number and damped: that keeps the result continuous even where it has not converged.
constexpr int fitRounds = 5;
constexpr std::array<float, Trunk::heldCount> heldWeights{0.8f, 1, 1, 1.6f, 1.6f};
constexpr float spineStiffness = 0.0008f;

constexpr int reachRounds = 14;
constexpr int tetherSweeps = 10;
/// How readily a pull shifts the trunk, tips the pelvis and bends the spine. People lean before they step.
constexpr float shiftGive = 0.5f, turnGive = 5, bendGive = 16;

float inner(const Numbers& a, const Numbers& b) {
    float sum = 0;
    for (int i = 0; i < freedoms; ++i) sum += a[i] * b[i];
    return sum;
}

/// Solves `a x = b` for a symmetric, positive definite `a`.
Numbers solve(Square& a, Numbers b) {
    for (int i = 0; i < freedoms; ++i) {
        const float inverse = 1 / a[i][i];
        for (int j = i + 1; j < freedoms; ++j) {
            const float factor = a[i][j] * inverse;
            for (int k = j; k < freedoms; ++k) a[j][k] -= factor * a[i][k];
            b[j] -= factor * b[i];
        }
    }
    for (int i = freedoms - 1; i >= 0; --i) {
        for (int k = i + 1; k < freedoms; ++k) b[i] -= a[i][k] * b[k];
        b[i] /= a[i][i];
    }
    return b;
}

/// How hard each tether pulls, given how far each is overstretched and how a pull on one eases another.
std::array<float, limbCount> sharePull(const Matrix4& easing, Vector4 excess,
                                       const std::array<Trunk::Tether, limbCount>& tethers) {
    std::array<float, limbCount> pulls{};
    for (int sweep = 0; sweep < tetherSweeps; ++sweep) {
        for (int i = 0; i < limbCount; ++i) {
            const float pull = std::clamp(pulls[i] + excess[i] / easing[i][i], 0.f, tethers[i].strength);
            excess -= easing[i] * (pull - pulls[i]);
            pulls[i] = pull;
        }
    }
    return pulls;
}

}  // namespace

Trunk::Trunk(const BipedPose& pose) : spineCount(pose.spineCount) {
    held[0] = pose.spine[0].position;
    for (int limb = 0; limb < limbCount; ++limb) {
        held[rootEffector(limb)] = pose.limbs[limb].anchor;
        roots[limb] = pose.limbs[limb].upper.position;
    }
    rest[0] = (held[int(Effector::LeftThigh)] + held[int(Effector::RightThigh)]) / 2;
    for (int i = 0; i < spineCount; ++i) rest[i + 1] = pose.spine[i].position;
    origins = rest;
}

void Trunk::update() {
    const Quaternion share = turnBy(bend / float(spineCount));
    for (int i = 1; i <= spineCount; ++i) {
        origins[i] = carry(i - 1, rest[i]);
        turns[i] = turns[i - 1] * share;
    }
}

void Trunk::apply(const Change& c) {
    origins[0] += Vector3(c[0], c[1], c[2]);
    bend = capLength(bend + turns[0].inverse() * Vector3(c[6], c[7], c[8]), maxBend);
    turns[0] = (turnBy({c[3], c[4], c[5]}) * turns[0]).normalized();
    update();
}

Trunk::Levers Trunk::levers(int segment, Vector3 point) const {
    Levers result{point - origins[0], Vector3::zero};
    for (int i = 1; i <= segment; ++i) result.bend += point - origins[i];
    result.bend /= float(spineCount);
    return result;
}

Trunk::Change Trunk::gradient(const Levers& levers, Vector3 direction) const {
    const Vector3 turn = cross(levers.turn, direction), flex = cross(levers.bend, direction);
    return {direction.x, direction.y, direction.z, turn.x, turn.y, turn.z, flex.x, flex.y, flex.z};
}

void Trunk::alignRigidly(const std::array<Vector3, heldCount>& targets) {
    struct Outline {
        Vector3 hips, up, right;
    };
    const auto outline = [](const std::array<Vector3, heldCount>& p) {
        const Vector3 hips = (p[3] + p[4]) / 2;
        return Outline{hips, (p[1] + p[2]) / 2 - hips, p[4] - p[3]};
    };
    const Outline from = outline(held), to = outline(targets);
    turns[0] = frameOf(to.right, to.up) * frameOf(from.right, from.up).inverse();
    origins[0] = to.hips;
    update();
}

void Trunk::fit(const std::array<Vector3, heldCount>& targets) {
    alignRigidly(targets);
    for (int round = 0; round < fitRounds; ++round) {
        Square normal{};
        Numbers wish{};
        float strain = 0;
        for (int i = 0; i < heldCount; ++i) {
            const int segment = i == 0 ? 0 : segmentOf(i - 1);
            const Vector3 point = carry(segment, held[i]), miss = targets[i] - point;
            const Levers arms = levers(segment, point);
            strain += heldWeights[i] * miss.length() * arms.turn.length();
            for (int axis = 0; axis < 3; ++axis) {
                Vector3 direction;
                direction[axis] = 1;
                const Numbers row = gradient(arms, direction);
                for (int j = 0; j < freedoms; ++j) {
                    const float weighted = heldWeights[i] * row[j];
                    wish[j] += weighted * miss[axis];
                    for (int k = 0; k < freedoms; ++k) normal[j][k] += weighted * row[k];
                }
            }
        }
        const Vector3 bent = turns[0] * bend;
        for (int axis = 0; axis < 3; ++axis) {
            // A target far out of reach would make a plain least-squares step overshoot; its strain damps the step.
            normal[3 + axis][3 + axis] += 1e-4f + 0.3f * strain;
            normal[6 + axis][6 + axis] += spineStiffness + 0.15f * strain;
            wish[6 + axis] -= spineStiffness * bent[axis];
        }
        apply(solve(normal, wish));
    }
}

void Trunk::reach(const std::array<Tether, limbCount>& tethers) {
    for (int round = 0; round < reachRounds; ++round) {
        // The spine stiffens towards its limit, so that the rest of the body takes over gradually.
        const float spineGive = bendGive * (1 - bend.length() / maxBend);
        std::array<Numbers, limbCount> gradients, moves;
        Vector4 excess;
        bool taut = false;
        for (int i = 0; i < limbCount; ++i) {
            const Vector3 root = carry(segmentOf(i), roots[i]), toCentre = tethers[i].centre - root;
            const float distance = toCentre.length();
            excess[i] = distance - tethers[i].radius;
            taut |= excess[i] > 2e-6f && tethers[i].strength > 0;
            gradients[i] = gradient(levers(segmentOf(i), root), toCentre / std::max(distance, 1e-6f));
            for (int j = 0; j < freedoms; ++j)
                moves[i][j] = gradients[i][j] * (j < 3 ? shiftGive : j < 6 ? turnGive : spineGive);
        }
        if (!taut) return;

        Matrix4 easing;
        for (int i = 0; i < limbCount; ++i)
            for (int j = i; j < limbCount; ++j)
                easing[i][j] = easing[j][i] = inner(gradients[i], moves[j]) + (i == j ? 0.002f : 0);

        const auto pulls = sharePull(easing, excess, tethers);
        Change change{};
        for (int i = 0; i < limbCount; ++i)
            for (int j = 0; j < freedoms; ++j) change[j] += moves[i][j] * pulls[i];
        apply(change);
    }
}

}  // namespace mavu
