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

/// A symmetric 3 by 3 matrix, by its upper triangle: xx, xy, xz, yy, yz, zz.
using Symmetric = std::array<float, 6>;
using Square = std::array<Vector3, 3>;  ///< By rows.

Vector3 times(const Symmetric& m, Vector3 v) {
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[1] * v.x + m[3] * v.y + m[4] * v.z,
            m[2] * v.x + m[4] * v.y + m[5] * v.z};
}

Vector3 timesTransposed(const Square& m, Vector3 v) { return m[0] * v.x + m[1] * v.y + m[2] * v.z; }

Symmetric inverse(const Symmetric& m) {
    const float xx = m[3] * m[5] - m[4] * m[4], xy = m[2] * m[4] - m[1] * m[5], xz = m[1] * m[4] - m[2] * m[3];
    const float share = 1 / (m[0] * xx + m[1] * xy + m[2] * xz);
    return {xx * share,
            xy * share,
            xz * share,
            (m[0] * m[5] - m[2] * m[2]) * share,
            (m[1] * m[2] - m[0] * m[4]) * share,
            (m[0] * m[3] - m[1] * m[1]) * share};
}

/// Solves `[a c; c' b] [x; y] = [u; v]` for a symmetric, positive definite whole, by way of the complement of `a`.
std::pair<Vector3, Vector3> solve(const Symmetric& a, const Square& c, const Symmetric& b, Vector3 u, Vector3 v) {
    const Symmetric inverseA = inverse(a);
    // g = a^-1 c, by columns.
    const Square g{times(inverseA, {c[0].x, c[1].x, c[2].x}), times(inverseA, {c[0].y, c[1].y, c[2].y}),
                   times(inverseA, {c[0].z, c[1].z, c[2].z})};
    const auto column = [&](int k) { return Vector3(c[0][k], c[1][k], c[2][k]); };
    const Vector3 c0 = column(0), c1 = column(1), c2 = column(2);
    const Symmetric complement{b[0] - dot(c0, g[0]), b[1] - dot(c0, g[1]), b[2] - dot(c0, g[2]),
                               b[3] - dot(c1, g[1]), b[4] - dot(c1, g[2]), b[5] - dot(c2, g[2])};
    const Vector3 partial = times(inverseA, u);
    const Vector3 y = times(inverse(complement), v - timesTransposed(c, partial));
    return {partial - (g[0] * y.x + g[1] * y.y + g[2] * y.z), y};
}

/// Weighted sums over the held points of a fit round, in lanes of x, y and z. A point's three rows of the
/// least-squares system are `[d, turn x d, bend x d]` for the unit directions d, so these sums are all that its normal
/// equations need.
struct Moments {
    using Rows = std::array<Lanes, 3>;

    float weight = 0, strain = 0;
    Lanes turn{}, bend{}, miss{};  ///< Of the levers and of the misses.
    Lanes turnPull{}, bendPull{};  ///< Of `lever x miss`.
    /// Row j holds the sum of `t[j] t`, `b[j] b` and `b[j] t`.
    Rows turnTurn{}, bendBend{}, bendTurn{};

    /// A point on the pelvis, which the spine's bend does not move.
    void add(float w, Lanes t, Lanes m) {
        const Lanes tw = t * w;
        weight += w;
        strain += w * root(dotLanes(m, m) * dotLanes(t, t));
        turn += tw;
        miss += m * w;
        turnPull += crossLanes(tw, m);
        turnTurn[0] += t * tw[0], turnTurn[1] += t * tw[1], turnTurn[2] += t * tw[2];
    }

    void add(float w, Lanes t, Lanes b, Lanes m) {
        add(w, t, m);
        const Lanes bw = b * w;
        bend += bw;
        bendPull += crossLanes(bw, m);
        bendBend[0] += b * bw[0], bendBend[1] += b * bw[1], bendBend[2] += b * bw[2];
        bendTurn[0] += t * bw[0], bendTurn[1] += t * bw[1], bendTurn[2] += t * bw[2];
    }
};

/// The sum of `v v'` less its part along the mean, `sum v / weight` with `share` 1 / weight, and plus `diagonal`;
/// then the trace, times the unit matrix, less all that. Only the upper triangle of `sum` is read.
Symmetric acrossMean(const Moments::Rows& sum, Lanes v, float share, float diagonal) {
    const Lanes x = sum[0] - v * (v[0] * share), y = sum[1] - v * (v[1] * share), z = sum[2] - v * (v[2] * share);
    const float trace = x[0] + y[1] + z[2] + diagonal;
    return {trace - x[0], -x[1], -x[2], trace - y[1], -y[2], trace - z[2]};
}

/// How hard each tether pulls, given how far each is overstretched and how a pull on one eases another.
std::array<float, limbCount> sharePull(const Matrix4& easing, Vector4 excess,
                                       const std::array<Trunk::Tether, limbCount>& tethers) {
    std::array<float, limbCount> pulls{}, gives;
    for (int i = 0; i < limbCount; ++i) gives[i] = 1 / easing[i][i];
    for (int sweep = 0; sweep < tetherSweeps; ++sweep) {
        bool moved = false;
        for (int i = 0; i < limbCount; ++i) {
            const float pull = std::clamp(pulls[i] + excess[i] * gives[i], 0.f, tethers[i].strength);
            moved |= pull != pulls[i];
            excess -= easing[i] * (pull - pulls[i]);
            pulls[i] = pull;
        }
        // A sweep that moves no pull leaves the excess as it was, and so would every sweep after it.
        if (!moved) break;
    }
    return pulls;
}

}  // namespace

Trunk::Trunk(const BipedPose& pose) : spineCount(pose.spineCount), perBone(1 / float(pose.spineCount)) {
    std::array<Vector3, heldCount> points;
    points[0] = pose.spine[0].position;
    for (int limb = 0; limb < limbCount; ++limb) points[rootEffector(limb)] = pose.limbs[limb].anchor;
    rest[0] = (points[int(Effector::LeftThigh)] + points[int(Effector::RightThigh)]) / 2;
    for (int i = 0; i < spineCount; ++i) {
        rest[i + 1] = pose.spine[i].position;
        bones[i] = rest[i + 1] - rest[i];
    }
    for (int i = 0; i < heldCount; ++i) held[i] = points[i] - rest[heldSegment(i)];
    for (int limb = 0; limb < limbCount; ++limb) roots[limb] = pose.limbs[limb].upper.position - rest[segmentOf(limb)];
    const Vector3 shoulders = (points[1] + points[2]) / 2;
    restFrame = frameOf(points[4] - points[3], shoulders - rest[0]);
    origins = rest;
}

// This and `apply` are much of each round's work; inlined, their state stays in registers between them.
[[gnu::always_inline]] inline void Trunk::update() {
    const Quaternion share = turnBy(bend * perBone);
    Vector3 sum;
    for (int i = 1; i <= spineCount; ++i) {
        origins[i] = place(i - 1, bones[i - 1]);
        turns[i] = composed(turns[i - 1], share);
        sum += origins[i];
    }
    middle = sum * perBone;
}

[[gnu::always_inline]] inline void Trunk::apply(const Change& c) {
    origins[0] += Vector3(c[0], c[1], c[2]);
    bend = capLength(bend + turned(turns[0].inverse(), Vector3(c[6], c[7], c[8])), maxBend);
    turns[0] = unitized(composed(turnBy({c[3], c[4], c[5]}), turns[0]));
    update();
}

Trunk::Levers Trunk::levers(int segment, Vector3 point) const {
    return {point - origins[0], segment == 0 ? Vector3::zero : point - middle};
}

Trunk::Change Trunk::gradient(const Levers& levers, Vector3 direction) const {
    const Vector3 turn = cross(levers.turn, direction), flex = cross(levers.bend, direction);
    return {direction.x, direction.y, direction.z, turn.x, turn.y, turn.z, flex.x, flex.y, flex.z};
}

void Trunk::alignRigidly(const std::array<Vector3, heldCount>& p) {
    const Vector3 hips = (p[3] + p[4]) / 2;
    turns[0] = composed(frameOf(p[4] - p[3], (p[1] + p[2]) / 2 - hips), restFrame.inverse());
    origins[0] = hips;
    update();
}

void Trunk::fit(const std::array<Vector3, heldCount>& targets) {
    alignRigidly(targets);
    for (int round = 0; round < fitRounds; ++round) {
        Moments sums;
        const Lanes pelvis = lanesOf(origins[0]), spine = lanesOf(middle);
        const auto onPelvis = [&](int i) {
            const Lanes point = lanesOf(place(0, held[i]));
            sums.add(heldWeights[i], point - pelvis, lanesOf(targets[i]) - point);
        };
        const auto onChest = [&](int i) {
            const Lanes point = lanesOf(place(spineCount, held[i]));
            sums.add(heldWeights[i], point - pelvis, point - spine, lanesOf(targets[i]) - point);
        };
        onPelvis(0), onPelvis(3), onPelvis(4), onChest(1), onChest(2);

        // The shift's block of the normal equations is the total weight alone, so the shift is eliminated first.
        // What is left for the turn and the bend is built from the moments about the levers' weighted mean: with T
        // the cross product by t, T T' = |t|^2 I - t t' and T B' = (t.b) I - b t'.
        const float share = 1 / sums.weight;
        const Lanes bent = lanesOf(turned(turns[0], bend));
        const Lanes turnWish = sums.turnPull - crossLanes(sums.turn, sums.miss) * share;
        const Lanes bendWish = sums.bendPull - crossLanes(sums.bend, sums.miss) * share - bent * spineStiffness;
        Moments::Rows bendTurn;
        for (int j = 0; j < 3; ++j) bendTurn[j] = sums.bendTurn[j] - sums.turn * (sums.bend[j] * share);
        const float crossTrace = bendTurn[0][0] + bendTurn[1][1] + bendTurn[2][2];
        // A target far out of reach would make a plain least-squares step overshoot; its strain damps the step.
        const Symmetric turnBlock = acrossMean(sums.turnTurn, sums.turn, share, 1e-4f + 0.3f * sums.strain);
        const Symmetric bendBlock = acrossMean(sums.bendBend, sums.bend, share, spineStiffness + 0.15f * sums.strain);
        const Square crossBlock{Vector3(crossTrace, 0, 0) - vectorOf(bendTurn[0]),
                                Vector3(0, crossTrace, 0) - vectorOf(bendTurn[1]),
                                Vector3(0, 0, crossTrace) - vectorOf(bendTurn[2])};
        const auto [turn, flex] = solve(turnBlock, crossBlock, bendBlock, vectorOf(turnWish), vectorOf(bendWish));
        const Vector3 shift =
            vectorOf((sums.miss - crossLanes(lanesOf(turn), sums.turn) - crossLanes(lanesOf(flex), sums.bend)) * share);
        apply({shift.x, shift.y, shift.z, turn.x, turn.y, turn.z, flex.x, flex.y, flex.z});
    }
}

void Trunk::reach(const std::array<Tether, limbCount>& tethers) {
    for (int round = 0; round < reachRounds; ++round) {
        std::array<Vector3, limbCount> places, toCentres;
        Vector4 distances, excess;
        bool taut = false;
        for (int i = 0; i < limbCount; ++i) {
            places[i] = place(segmentOf(i), roots[i]);
            toCentres[i] = tethers[i].centre - places[i];
            distances[i] = lengthOf(toCentres[i]);
            excess[i] = distances[i] - tethers[i].radius;
            taut |= excess[i] > 2e-6f && tethers[i].strength > 0;
        }
        if (!taut) return;

        // The spine stiffens towards its limit, so that the rest of the body takes over gradually.
        const float spineGive = bendGive * (1 - lengthOf(bend) / maxBend);
        std::array<Numbers, limbCount> gradients, moves;
        for (int i = 0; i < limbCount; ++i) {
            gradients[i] =
                gradient(levers(segmentOf(i), places[i]), toCentres[i] * (1 / std::max(distances[i], 1e-6f)));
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
