#include "engine/animation/solvers/Trunk.h"

#include "engine/animation/solvers/Turns.h"

namespace mavu {
namespace {

constexpr int freedoms = 9;
using Numbers = std::array<float, freedoms>;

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
template <size_t size>
std::array<float, size> solve(std::array<std::array<float, size>, size>& a, std::array<float, size> b) {
    std::array<float, size> inverses;
    for (size_t i = 0; i < size; ++i) {
        inverses[i] = 1 / a[i][i];
        for (size_t j = i + 1; j < size; ++j) {
            const float factor = a[i][j] * inverses[i];
            for (size_t k = j; k < size; ++k) a[j][k] -= factor * a[i][k];
            b[j] -= factor * b[i];
        }
    }
    for (size_t i = size; i-- > 0;) {
        for (size_t k = i + 1; k < size; ++k) b[i] -= a[i][k] * b[k];
        b[i] *= inverses[i];
    }
    return b;
}

/// Weighted sums over the held points of a fit round. A point's three rows of the least-squares system are
/// `[d, turn x d, bend x d]` for the unit directions d, so these sums are all that its normal equations need.
struct Moments {
    float weight = 0, strain = 0;
    Vector3 turn, bend, miss;    ///< Of the levers and of the misses.
    Vector3 turnPull, bendPull;  ///< Of `lever x miss`.
    /// Row j holds the sum of `t[j] t`, `b[j] b` and `b[j] t`.
    std::array<Vector3, 3> turnTurn{}, bendBend{}, bendTurn{};

    /// A point on the pelvis, which the spine's bend does not move.
    void add(float w, Vector3 t, Vector3 m) {
        const Vector3 tw = t * w;
        weight += w;
        strain += w * std::sqrt(dot(m, m) * dot(t, t));
        turn += tw;
        miss += m * w;
        turnPull += cross(tw, m);
        turnTurn[0] += t * tw.x, turnTurn[1] += t * tw.y, turnTurn[2] += t * tw.z;
    }

    void add(float w, Vector3 t, Vector3 b, Vector3 m) {
        add(w, t, m);
        const Vector3 bw = b * w;
        bend += bw;
        bendPull += cross(bw, m);
        bendBend[0] += b * bw.x, bendBend[1] += b * bw.y, bendBend[2] += b * bw.z;
        bendTurn[0] += t * bw.x, bendTurn[1] += t * bw.y, bendTurn[2] += t * bw.z;
    }
};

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
        Moments sums;
        for (int i = 0; i < heldCount; ++i) {
            const int segment = i == 0 ? 0 : segmentOf(i - 1);
            const Vector3 point = carry(segment, held[i]);
            const Levers arms = levers(segment, point);
            if (segment == 0)
                sums.add(heldWeights[i], arms.turn, targets[i] - point);
            else
                sums.add(heldWeights[i], arms.turn, arms.bend, targets[i] - point);
        }

        // The shift's block of the normal equations is the total weight alone, so the shift is eliminated first.
        // What is left for the turn and the bend is built from the moments about the levers' weighted mean: with T
        // the cross product by t, T T' = |t|^2 I - t t' and T B' = (t.b) I - b t'.
        const float share = 1 / sums.weight;
        std::array<std::array<float, 6>, 6> normal;
        std::array<float, 6> wish;
        const Vector3 bent = turns[0] * bend;
        const Vector3 turnWish = sums.turnPull - cross(sums.turn, sums.miss) * share;
        const Vector3 bendWish = sums.bendPull - cross(sums.bend, sums.miss) * share - bent * spineStiffness;
        std::array<Vector3, 3> turnTurn, bendBend, bendTurn;
        for (int j = 0; j < 3; ++j) {
            turnTurn[j] = sums.turnTurn[j] - sums.turn * (sums.turn[j] * share);
            bendBend[j] = sums.bendBend[j] - sums.bend * (sums.bend[j] * share);
            bendTurn[j] = sums.bendTurn[j] - sums.turn * (sums.bend[j] * share);
        }
        const float turnTrace = turnTurn[0].x + turnTurn[1].y + turnTurn[2].z;
        const float bendTrace = bendBend[0].x + bendBend[1].y + bendBend[2].z;
        const float crossTrace = bendTurn[0].x + bendTurn[1].y + bendTurn[2].z;
        for (int j = 0; j < 3; ++j) {
            wish[j] = turnWish[j];
            wish[3 + j] = bendWish[j];
            for (int k = 0; k < 3; ++k) {
                const float diagonal = j == k ? 1.f : 0.f;
                normal[j][k] = diagonal * turnTrace - turnTurn[j][k];
                normal[3 + j][3 + k] = diagonal * bendTrace - bendBend[j][k];
                normal[j][3 + k] = normal[3 + k][j] = diagonal * crossTrace - bendTurn[j][k];
            }
            // A target far out of reach would make a plain least-squares step overshoot; its strain damps the step.
            normal[j][j] += 1e-4f + 0.3f * sums.strain;
            normal[3 + j][3 + j] += spineStiffness + 0.15f * sums.strain;
        }

        const std::array<float, 6> step = solve(normal, wish);
        const Vector3 turn(step[0], step[1], step[2]), flex(step[3], step[4], step[5]);
        const Vector3 shift = (sums.miss - cross(turn, sums.turn) - cross(flex, sums.bend)) * share;
        apply({shift.x, shift.y, shift.z, turn.x, turn.y, turn.z, flex.x, flex.y, flex.z});
    }
}

void Trunk::reach(const std::array<Tether, limbCount>& tethers) {
    for (int round = 0; round < reachRounds; ++round) {
        std::array<Vector3, limbCount> places, toCentres;
        Vector4 distances, excess;
        bool taut = false;
        for (int i = 0; i < limbCount; ++i) {
            places[i] = carry(segmentOf(i), roots[i]);
            toCentres[i] = tethers[i].centre - places[i];
            distances[i] = toCentres[i].length();
            excess[i] = distances[i] - tethers[i].radius;
            taut |= excess[i] > 2e-6f && tethers[i].strength > 0;
        }
        if (!taut) return;

        // The spine stiffens towards its limit, so that the rest of the body takes over gradually.
        const float spineGive = bendGive * (1 - bend.length() / maxBend);
        std::array<Numbers, limbCount> gradients, moves;
        for (int i = 0; i < limbCount; ++i) {
            gradients[i] = gradient(levers(segmentOf(i), places[i]), toCentres[i] / std::max(distances[i], 1e-6f));
            for (int j = 0; j < freedoms; ++j)
                moves[i][j] = gradients[i][j] * (j < 3 ? shiftGive : j < 6 ? turnGive : spineGive);
        }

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
