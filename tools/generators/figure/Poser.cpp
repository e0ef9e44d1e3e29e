/*
 * Works out the posture of a rig for one content entry at one phase of its loop. Poser does it all
 * in its constructor, from the trunk outwards: each step reads the places of bones that earlier
 * steps have set, through the one shared posture. Channels decides whether a side uses its own
 * values or the common ones, and both limbs go through the same two-bone solver, reach, which aim
 * calls too when a pose gives directions instead of a target.
 */
#include "figure/Poser.h"

#include "sculpt/Curve.h"

namespace mavu::sculpt {
namespace {

/// Degrees. A limb is never quite straight, so that a solver can always tell which way it bends.
constexpr float leastBend = 5;

struct Side {
    std::string name;
    bool right;

    /// Takes what is written for the left side to this one.
    template <class T>
    T own(T value) const {
        return right ? mirrored(value) : value;
    }
};
const Side sides[] = {{"Left", false}, {"Right", true}};

vec3 sampled(const Source& channel, float phase, vec3 fallback = vec3(0)) {
    // A channel whose items have no items of their own is one constant vector, such as [10, 0, 5].
    // A list of lists, such as [[0, 0, 0], [10, 0, 0]], holds keys that are looped over the phase.
    if (channel.items().empty() || channel.items().front().items().empty()) return channel.vector(fallback);
    std::vector<vec3> keys;
    for (const Source& key : channel.items()) keys.push_back(key.vector());
    return looped(keys, phase);
}

/// The channels of one side of a pose: its own, or else those of "both", mirrored and delayed for the right.
class Channels {
public:
    Channels(const Source& pose, const Side& side, float phase)
        : _own(pose[side.right ? "right" : "left"]),
          _both(pose["both"]),
          _side(side),
          _phase(phase),
          _lag(side.right ? pose["lag"].number() : 0) {
        for (const Source* block : {&_own, &_both})
            block->allowKeys(
                "foot footTurn knee thigh calf ankle shoulder hand on elbow upperArm forearm palm point wrist fingers");
    }

    const Source& operator[](std::string_view key) const { return _own[key] ? _own[key] : _both[key]; }
    // Angles come back as written for the left side, even those under "right"; the callers mirror
    // the rotation they build from them.
    vec3 angles(std::string_view key) const { return sampled((*this)[key], _own[key] ? _phase : _phase + _lag); }
    vec3 vector(std::string_view key, vec3 fallback = vec3(0)) const {
        // Unlike angles, a vector written under the side itself is taken as it stands, and only
        // one from "both" is mirrored.
        if (_own[key]) return angles(key);
        return _both[key] ? _side.own(angles(key)) : fallback;
    }
    // Only the direction counts, so the written length is free but must not be zero. A missing one
    // hangs straight down.
    vec3 direction(std::string_view key) const { return glm::normalize(vector(key, -axisY)); }
    std::string carrier() const {
        const std::string& name = (*this)["on"].text();
        // A bone from "both" changes sides with the limb: LeftThigh becomes RightThigh for the
        // right hand. One written under the side itself is kept.
        return !_own["on"] && name.starts_with("Left") ? _side.name + name.substr(4) : name;
    }

private:
    const Source &_own, &_both;
    const Side& _side;
    float _phase, _lag;
};

/// (forwards, twist to the left, lean to the left)
quat trunkTurn(vec3 degrees) { return euler({degrees.x, degrees.y, -degrees.z}); }

void shapeHand(const Model& model, const Side& side, const Source& hand, Posture& posture) {
    for (const auto& [key, finger] : {std::pair{"thumb", "Thumb"},
                                      {"index", "Index"},
                                      {"middle", "Middle"},
                                      {"ring", "Ring"},
                                      {"pinky", "Pinky"}}) {
        // Four numbers: the sideways spread, then the bend of each joint from the base outwards.
        const auto degrees = hand.require(key).numbers(4, 4);
        const int base = model.find(side.name + finger + "1");
        // The second and third joints are found by index, so a finger's three nodes must follow
        // each other in the model. Rotations are set from the rest and not added, so shaping a
        // hand again replaces the earlier shape.
        auto rest = [&](int joint) { return model.nodes[base + joint].rest.rotation; };
        if (std::string_view(key) == "thumb")
            posture[base].rotation = side.own(euler({0, -degrees[1], degrees[0]})) * rest(0);
        else
            posture[base].rotation = rest(0) * about(axisX, -degrees[1]) * side.own(about(axisZ, degrees[0]));
        for (int joint : {1, 2}) posture[base + joint].rotation = rest(joint) * about(axisX, -degrees[joint + 1]);
    }
}

class Poser {
public:
    Poser(const Rig& rig, const Source& pose, float phase)
        : posture(rig.model.rest()), _rig(rig), _pose(pose), _phase(phase) {
        pose.allowKeys(
            "id name group view weapon frames sound camera lag hips pelvis spine head ponytail left right both");
        // The order matters. Both feet may lower the hips, so neither leg is solved until both
        // have had their say. Arms come last because they hang from the trunk and a hand may rest
        // on a leg. The left arm is posed first, so a right hand can rest on it; a left hand set
        // on the right arm would find that arm still at rest.
        poseTrunk();
        for (const Side& side : sides) lowerHipsToFoot(side);
        for (const Side& side : sides) poseLeg(side);
        for (const Side& side : sides) poseArm(side);
        local("Ponytail1").rotation = euler(sampled(pose["ponytail"], phase));
        if (pose["camera"]) local("camera") = cameraPlacement(sampled(pose["camera"], phase));
    }

    Posture posture;

private:
    struct Limb {
        std::string upper, lower, end;
        float fold;  ///< +1 where the middle joint points along the upper bone's +z (a knee), -1 for an elbow
    };
    static Limb leg(const Side& side) { return {side.name + "Thigh", side.name + "Calf", side.name + "Foot", 1}; }
    static Limb arm(const Side& side) {
        return {side.name + "UpperArm", side.name + "Forearm", side.name + "Hand", -1};
    }

    Placement& local(std::string_view bone) { return posture[_rig.model.find(bone)]; }
    // Works out the whole posture anew on each call, so it sees each change made so far; a value
    // kept from before a change is out of date.
    Placement world(std::string_view bone) const { return _rig.model.inModelSpace(posture)[_rig.model.find(bone)]; }
    void setWorldRotation(std::string_view bone, quat rotation) {
        // World is parent times local, so local times the inverse of world is the inverse of the
        // parent. The parent has to be in its final place before this is called.
        local(bone).rotation = glm::normalize(local(bone).rotation * glm::conjugate(world(bone).rotation) * rotation);
    }
    // Bones run along their own -y, so a child's negated y offset is the length of the bone above
    // it.
    vec2 lengths(const Limb& limb) { return {-local(limb.lower).position.y, -local(limb.end).position.y}; }
    float longestReach(const Limb& limb) {
        const vec2 l = lengths(limb);
        // The law of cosines at the least bend: two bones of 0.4 reach 0.7992 instead of 0.8.
        return std::sqrt(l.x * l.x + l.y * l.y + 2 * l.x * l.y * std::cos(glm::radians(leastBend)));
    }

    /// Brings the limb's end as near to `target` as it goes, with its middle joint pointing towards `pole`.
    void reach(const Limb& limb, vec3 target, vec3 pole) {
        const vec2 l = lengths(limb);
        const vec3 chord = target - world(limb.upper).position;
        // A target too near or too far is moved along the line to it. The lower limit still forms
        // a triangle while the lower bone is between 0.8 and 1.2 times the upper one; beyond that
        // the arc cosines below would have no value.
        const float span = glm::clamp(glm::length(chord), 0.2f * l.x, longestReach(limb));
        // `opening` is the angle between the upper bone and the line to the target, `bend` how far
        // the middle joint is from straight. Two bones of 0.4 with a span of 0.566 give 45 and 90
        // degrees.
        const float opening = std::acos((l.x * l.x + span * span - l.y * l.y) / (2 * l.x * span));
        const float bend = std::acos((span * span - l.x * l.x - l.y * l.y) / (2 * l.x * l.y));
        // The upper bone is laid along the line to the target and then swung by `opening` towards
        // the pole. An elbow folds the other way, so `fold` turns both the pole and the angles
        // round.
        setWorldRotation(limb.upper, frameOf(-chord, pole * limb.fold) * glm::angleAxis(-opening * limb.fold, axisX));
        local(limb.lower).rotation = glm::angleAxis(bend * limb.fold, axisX);
    }

    /// Lays the two bones along two directions; `pole` decides only where they are nearly in line.
    void aim(const Limb& limb, vec3 upper, vec3 lower, vec3 pole) {
        const vec2 l = lengths(limb);
        // The target is where the two bones would end, and upper minus lower points to the side on
        // which the joint sticks out. A thigh forwards (0, 0, 1) and a calf down (0, -1, 0) give
        // (0, 1, 1), which outweighs the small share of the pole.
        reach(limb, world(limb.upper).position + upper * l.x + lower * l.y,
              upper - lower + 0.08f * glm::normalize(pole));
    }

    void poseTrunk() {
        Placement& hips = local("Hips");
        // The fallback is divided by the unit because the result is multiplied by it; without
        // written hips they stay at their rest.
        hips.position = sampled(_pose["hips"], _phase, hips.position / _rig.unit) * _rig.unit;
        hips.rotation = trunkTurn(sampled(_pose["pelvis"], _phase));
        for (const char* bone : {"Spine", "Spine1", "Spine2"})
            local(bone).rotation = trunkTurn(sampled(_pose["spine"], _phase) / 3.f);
        for (const char* bone : {"Neck", "Head"})
            local(bone).rotation = trunkTurn(sampled(_pose["head"], _phase) / 2.f);
    }

    /// A planted foot rolls over its ball when the heel is raised and over its heel when the toes are.
    Placement plantedFoot(const Side& side, const Channels& channels) {
        const vec3 turn = channels.angles("footTurn");
        const Placement straight = _rig.model.inModelSpace(_rig.model.rest())[_rig.model.find(side.name + "Foot")];
        // Both points are measured from the spot on the ground beneath the ankle, with the foot
        // flat.
        const vec3 ankle(0, straight.position.y, 0), ball = ankle + local(side.name + "Toes").position;
        // The heel is taken to lie behind the ankle by a quarter of the distance to the ball.
        const vec3 pivot = turn.x > 0 ? ball : vec3(0, ball.y, -ball.z / 4);
        const Placement spot{channels.vector("foot") * _rig.unit, side.own(euler({0, turn.y, turn.z}))};
        // Read from the right: the ankle is placed relative to the pivot, rolled about it, and
        // carried to the spot. Without a roll the pivot cancels out and the ankle stands at its
        // rest height above the spot.
        return spot * Placement{pivot, about(axisX, turn.x)} * Placement{ankle - pivot};
    }

    void lowerHipsToFoot(const Side& side) {
        const Channels channels(_pose, side, _phase);
        if (!channels["foot"]) return;
        const vec3 span = world(leg(side).upper).position - plantedFoot(side, channels).position;
        // `rise` is the square of the greatest height the hip can have above the ankle at this
        // horizontal distance. It is negative when the foot is too far away sideways, which
        // lowering cannot help.
        const float most = longestReach(leg(side)), rise = most * most - span.x * span.x - span.z * span.z;
        if (rise < 0) channels["foot"].fail("the foot is out of reach");
        // Only ever lowers. With a reach of 0.8 and 0.48 across, the hip may be 0.64 above the
        // ankle; at 0.7 it sinks by 0.06.
        local("Hips").position.y -= std::max(span.y - std::sqrt(rise), 0.f);
    }

    void poseLeg(const Side& side) {
        const Channels channels(_pose, side, _phase);
        const Limb limb = leg(side);
        if (!channels["foot"]) {
            // Without a foot target the leg follows two directions, and the ankle turns relative
            // to the calf.
            aim(limb, channels.direction("thigh"), channels.direction("calf"),
                channels.vector("knee", world("Hips").rotation * axisZ));
            local(limb.end).rotation = side.own(euler(channels.angles("ankle")));
            return;
        }
        const Placement foot = plantedFoot(side, channels);
        const vec3 turn = channels.angles("footTurn");
        // Unless told otherwise, the knee points where the foot is heading.
        reach(limb, foot.position, channels.vector("knee", side.own(about(axisY, turn.y)) * vec3(0, 0.2f, 1)));
        // Must follow reach, which moves the calf that the foot hangs from.
        setWorldRotation(limb.end, foot.rotation);
        // The toes stay flat while they are on the ground, and straighten as they leave it.
        const float contact = 1 - glm::smoothstep(0.f, 8.f, channels.vector("foot").y);
        local(side.name + "Toes").rotation = about(axisX, -glm::clamp(turn.x, 0.f, 70.f) * contact);
    }

    /// The shoulder girdle follows the arm up and forwards, as a real one does.
    void poseShoulder(const Side& side, vec3 armDirection, vec3 extra) {
        // Seen from the chest, so that a leaning trunk does not lift the shoulders by itself. Only
        // y and z are used, which are the same for both sides.
        const vec3 direction = glm::conjugate(world("Spine2").rotation) * armDirection;
        // Nothing for an arm that hangs, about 6 degrees for a level one and 24 for one straight
        // up.
        const float lift = 24 * glm::smoothstep(-0.5f, 1.f, direction.y);
        local(side.name + "Shoulder").rotation = side.own(euler({0, -10 * direction.z - extra.z, lift + extra.y}));
    }

    void poseArm(const Side& side) {
        const Channels channels(_pose, side, _phase);
        const Limb limb = arm(side);
        // By default the elbow points backwards, a little down and outwards, as seen from the
        // chest.
        const vec3 pole = channels.vector("elbow", world("Spine2").rotation * side.own(vec3(0.3f, -0.4f, -1)));
        if (channels["hand"]) {
            // With "on" the target is given in that bone's space, otherwise in the model's.
            const Placement carrier = channels["on"] ? world(channels.carrier()) : Placement{};
            const vec3 target = carrier * (channels.vector("hand") * _rig.unit);
            // The first reach only finds the arm's direction for the shoulder. Turning the
            // shoulder moves the arm's root, so the second has to bring the hand back to the
            // target.
            reach(limb, target, pole);
            poseShoulder(side, world(limb.upper).rotation * -axisY, channels.angles("shoulder"));
            reach(limb, target, pole);
        } else {
            poseShoulder(side, channels.direction("upperArm"), channels.angles("shoulder"));
            aim(limb, channels.direction("upperArm"), channels.direction("forearm"), pole);
        }
        if (channels["palm"]) {
            // Without a "point" the fingers carry on in line with the forearm.
            const vec3 point = channels.vector("point", world(limb.lower).rotation * -axisY);
            setWorldRotation(limb.end, frameOf(-point, channels.vector("palm")));
        }
        const vec3 wrist = channels.angles("wrist");
        // The wrist turns on top of what the palm has set, or of the hand's rest when there is no
        // palm.
        local(limb.end).rotation *= side.own(euler({-wrist.x, -wrist.y, wrist.z}));
        shapeHand(_rig.model, side, handCalled(channels["fingers"]), posture);
    }

    const Source& handCalled(const Source& name) const {
        // Without a name the first hand in the list is the default. Names are written without
        // their prefix: "x" finds the id "h_x".
        for (const Source& hand : _rig.hands.items())
            if (!name || hand["id"].text() == "h_" + name.text()) return hand;
        name.fail("no hand is called '" + name.text() + "'");
    }

    const Rig& _rig;
    const Source& _pose;
    float _phase;
};

}  // namespace

// The Poser keeps references to the rig and the pose, so it lives only within this expression and
// just its posture is handed out.
Posture posed(const Rig& rig, const Source& pose, float phase) { return Poser(rig, pose, phase).posture; }

void shapeHands(const Model& model, const Source& hand, Posture& posture) {
    for (const Side& side : sides) shapeHand(model, side, hand, posture);
}

Placement cameraPlacement(vec3 orbit) {
    // `orbit` is yaw, pitch and distance round a point 1 above the origin: (0, 0, 4) puts the
    // camera at (0, 1, 4). The distance is not scaled by the rig's unit.
    const quat turn = euler({-orbit.y, orbit.x, 0});
    // The node looks along its +x, which is -x once the packer has mirrored it.
    return {axisY + turn * axisZ * orbit.z, turn * about(axisY, 90)};
}

}  // namespace mavu::sculpt
