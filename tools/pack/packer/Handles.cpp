/*
 * Gives an actor's model node the helper nodes for posing: IK effectors with their handles, bend
 * goals, turning handles on bones, and bind points. bendDirections settles first which way each
 * elbow and knee points, and addHandles passes that result to a HandleMaker. The maker takes the
 * rest placements of the rig once, in the rig's space, and turns each place it needs into the
 * local space of the node that it adds. The model node must already hold the rig's nodes, because
 * bones are looked up there by their rig path.
 */
#include "packer/Handles.h"

#include "engine/animation/solvers/Biped.h"
#include "engine/core/Format.h"
#include "packer/Rig.h"
#include "packer/Sources.h"

namespace mavu::pack {
namespace {

/// The mirror image across the middle of a figure, which faces +z with its left at -x.
Vector3 mirrored(Vector3 v) { return {-v.x, v.y, v.z}; }

/// The few degrees by which a rest pose may bend a joint away from the plain human way and still be taken at its word:
/// knees that point a little outwards, say. Beyond them the bend is most likely a rigger's accident.
constexpr float trustedDeviation = 15;

// Indexed by limb number. Even entries are left and odd ones right, which the pairwise loop in
// bendDirections and sides[limb % 2] rely on.
const std::array<std::string, limbCount> jointNames{"LeftElbow", "RightElbow", "LeftKnee", "RightKnee"};

// Undoes the frame's rotation on both position and rotation, and takes no account of scale. With
// an unturned frame at (1, 0, 0), a joint at (1, 2, 0) becomes (0, 2, 0).
Joint inside(const Joint& frame, const Joint& joint) {
    const Quaternion back = frame.rotation.inverse();
    return {back * (joint.position - frame.position), back * joint.rotation};
}

class HandleMaker {
public:
    HandleMaker(Node& model, const Model& rig, const std::array<Vector3, limbCount>& bends)
        : model(model), rig(rig), bends(bends), world(placements(rig.nodes)), size(figureSize(rig)) {}

    void addAll() {
        Node& ik = model.add("ik");
        addTrunk(ik);
        for (int limb = 0; limb < limbCount; ++limb) addLimb(ik, limb);

        // Handles stand off their joints where they would crowd each other.
        addBoneHandle("Head", "HeadRotHelper", 70, joint("Head").position + Vector3::up * 0.1f * size);
        addBoneHandle("Neck", "NeckRotHelper", 45);
        addBindPoint("Head", {joint("Head").position + Vector3::up * 0.1f * size});
        for (const std::string& side : sides) {
            // The shoulder bone is optional but the upper arm is required, so the place can be
            // computed even where no handle results.
            addBoneHandle(side + "Shoulder", side.substr(0, 1) + "ShoulderRotHelper", 30,
                          joint(side + "UpperArm").position);
            // Toes may be missing. addBoneHandle then returns null, which hinge accepts.
            hinge(addBoneHandle(side + "Toes", side.substr(0, 1) + "ToesRotHelper", 45));
            addHand(side);
        }
    }

private:
    bool has(const std::string& bone) const { return rig.find(bone) >= 0; }
    // Dereferences the result unchecked, so the bone must exist in the rig and its node must
    // already be in the model.
    Node& node(const std::string& bone) const { return *model.find(model.name + "/" + rig.path(rig.find(bone))); }

    // Indexes without a check, so callers ask has() first for bones that a figure may lack. The
    // scale is dropped.
    Joint joint(const std::string& bone) const {
        Joint result;
        Vector3 scale;
        world[rig.find(bone)].decompose(result.position, result.rotation, scale);
        return result;
    }

    // `parentPlace` must be the parent's own placement in the rig's space. Children of "ik" pass
    // {} because that node is added without an offset or a turn.
    static Node& addAt(Node& parent, const Joint& parentPlace, std::string name, const Joint& place) {
        const Joint local = inside(parentPlace, place);
        return parent.add(std::move(name), local.position, local.rotation);
    }

    static Node& effector(Node& node, int kind) { return node.with("QmIKEffector", Data::map({{"effector", kind}})); }

    static Node& addMover(Node& node) {
        Node& handle = node.add("posHelper");
        handle.keys.set("use", "positionHandle");
        return handle;
    }

    static Node& addTurner(Node& node, std::string name, float limit) {
        Node& handle = node.add(std::move(name));
        handle.keys.set("use", "rotationHandle");
        return handle.with("QmRotationHelper", Data::map({{"limit", limit}}));
    }

    // Lays its fields over the component that addTurner made, so the limit and the target set
    // earlier stay.
    static void hinge(Node* handle) {
        if (handle) handle->with("QmRotationHelper", Data::map({{"axisX", true}, {"rotationSideEnable", false}}));
    }

    void addTrunk(Node& ik) {
        const Joint waist = joint("Spine");
        Node& body = effector(addAt(ik, {}, "IK Body", waist), int(Effector::Body));
        addMover(body);
        addTurner(body, "BodyRotHelper", 0);

        // Between the thighs and a little below, where it is clear of the waist's handle.
        const Vector3 thighs = (joint("LeftThigh").position + joint("RightThigh").position) / 2;
        // The 3 cm are those of an adult: with thighs at a height of 0.90 and a size of 1 the seat
        // is at 0.87. A smaller figure gets a smaller offset.
        const Joint seat{thighs + Vector3::down * 0.03f * size, joint("Hips").rotation};
        Node& hips = addAt(body, waist, "IK Thigh", seat).with("QmIKGroup", Data::map({{"bone", "@Hips"}}));
        addMover(hips);
        addTurner(hips, "ThighRotHelper", 0);

        for (int i = 0; const std::string& side : sides) {
            addMover(
                effector(addAt(body, waist, "IK " + side + "Shoulder", joint(side + "UpperArm")), rootEffector(i)));
            // Unlike the shoulders, the thighs get no handle of their own. They hang below the
            // hips node and move with it. The 2 skips the two arms in the numbering of the limbs.
            effector(addAt(hips, seat, "IK " + side + "Thigh", joint(side + "Thigh")), rootEffector(2 + i));
            ++i;
        }
    }

    // Limb 1, for example, reads RightUpperArm, RightForearm and RightHand, and makes "IK
    // RightHand" with "RHandRotHelper", and "IK RightElbow". Target and goal hang on "ik" itself,
    // not on the body node, so moving the trunk does not carry them along.
    void addLimb(Node& ik, int limb) {
        const std::string& side = sides[limb % 2];
        const std::string end = isArm(limb) ? "Hand" : "Foot";
        LimbPose pose{joint(side + (isArm(limb) ? "UpperArm" : "Thigh")),
                      joint(side + (isArm(limb) ? "Forearm" : "Calf")), joint(side + end)};
        // Must be set before bendGoalOf reads the pose below, since a straight limb does not tell
        // by itself which way it bends.
        pose.hinge = hingeToward(pose, bends[limb]);

        Node& target = effector(addAt(ik, {}, "IK " + side + end, pose.end), endEffector(limb));
        addMover(target).with("QmPositionHelper", Data::map({{"easeWrist", isArm(limb)}}));
        addTurner(target, side.substr(0, 1) + end + "RotHelper", 0);

        Node& goal = ik.add("IK " + side + (isArm(limb) ? "Elbow" : "Knee"), bendGoalOf(pose));
        addMover(goal.with("QmIKChain", Data::map({{"chain", limb}})));
    }

    // Returns null where the rig lacks the bone. The handle becomes a child of the bone's node, so
    // its target ".." is the bone. `place` is in the rig's space and moves the handle without
    // turning it.
    Node* addBoneHandle(const std::string& bone, std::string name, float limit, std::optional<Vector3> place = {}) {
        if (!has(bone)) return nullptr;
        Node& handle = addTurner(node(bone), std::move(name), limit);
        if (place) handle.position = inside(joint(bone), {*place}).position;
        return &handle.with("QmRotationHelper", Data::map({{"target", ".."}, {"addQmTransformLater", true}}));
    }

    // Keeps a bind point that the bone already has. A second child of the same name would make
    // Node::toSceneData throw.
    void addBindPoint(const std::string& bone, const Joint& place) {
        Node& parent = node(bone);
        if (std::ranges::find(parent.children, "bindPoint", &Node::name) == parent.children.end())
            addAt(parent, joint(bone), "bindPoint", place);
    }

    /// Inside the fist, with y along what it holds, out of the thumb's side, and z away from the wrist.
    Joint gripOf(const std::string& side) {
        const Vector3 wrist = joint(side + "Hand").position;
        // Without both knuckles the direction of the palm is unknown, so the grip is put 9 cm (for
        // an adult) beyond the wrist, along the forearm.
        if (!has(side + "Index1") || !has(side + "Pinky1")) {
            const Vector3 ahead = (wrist - joint(side + "Forearm").position).normalized();
            return {wrist + ahead * 0.09f * size, Quaternion::lookRotation(ahead, Vector3::forward)};
        }
        const Vector3 index = joint(side + "Index1").position, pinky = joint(side + "Pinky1").position;
        const Vector3 ahead = lerp(index, pinky, 0.5f) - wrist;
        // The cross product flips between the mirrored hands, hence the sign. With arms spread and
        // palms down, the left hand has ahead (-1, 0, 0) and index - pinky along +z, which gives
        // (0, 1, 0). The sign turns it to (0, -1, 0), the palm's side.
        const Vector3 palm = cross(ahead, index - pinky).normalized() * (side == "Left" ? -1.f : 1.f);
        // A grip lies aslant in the hand.
        return {wrist + ahead + palm * 0.28f * ahead.length(),
                Quaternion::lookRotation(ahead, index - pinky) * Quaternion::euler(18, 0, 0)};
    }

    // Missing finger joints are skipped one by one. The "use" set here replaces the one from
    // addTurner. The second and third joints bend about one axis, while the first stays free to
    // spread.
    void addHand(const std::string& side) {
        for (const std::string& finger : fingers) {
            for (int n = 1; n <= 3; ++n) {
                const std::string bone = concat(side, finger, n);
                Node* handle = addBoneHandle(bone, bone + "RotHelper", 100);
                if (handle) handle->keys.set("use", "fingerHandle");
                if (n > 1) hinge(handle);
            }
        }
        addBindPoint(side + "Hand", gripOf(side));
    }

    Node& model;
    const Model& rig;
    const std::array<Vector3, limbCount>& bends;
    // Rest placements by rig node index, taken at construction and not updated afterwards.
    std::vector<Matrix4> world;
    float size;
};

}  // namespace

// Works on left and right together: the right side is mirrored onto the left, both are summed, and
// the sum serves both sides unless the description sets a direction.
std::array<Vector3, limbCount> bendDirections(const Model& rig, const Data& bends) {
    for (const auto& [name, value] : bends.entries())
        if (std::ranges::find(jointNames, name) == jointNames.end())
            value.fail("a bend is set for LeftElbow, RightElbow, LeftKnee or RightKnee, not \"" + name + "\"");

    const std::vector<Matrix4> world = placements(rig.nodes);
    const auto at = [&](const std::string& bone) { return world[rig.find(bone)][3].xyz(); };
    std::array<Vector3, limbCount> result;
    for (int left = 0; left < limbCount; left += 2) {
        // What the rest pose says, where it bends a little and roughly the human way: an elbow back, a knee forward.
        Vector3 told, usual;
        for (int limb : {left, left + 1}) {
            const auto bones = isArm(limb) ? std::array<std::string, 3>{"UpperArm", "Forearm", "Hand"}
                                           : std::array<std::string, 3>{"Thigh", "Calf", "Foot"};
            const std::string& side = sides[limb % 2];
            const Vector3 upper = (at(side + bones[1]) - at(side + bones[0])).normalized();
            const Vector3 lower = (at(side + bones[2]) - at(side + bones[1])).normalized();
            const Vector3 human = projectOnPlane(isArm(limb) ? Vector3::back : Vector3::forward, upper).normalized();
            // Both vectors have length 1, so the length of this is the sine of the bend. The limit
            // of 0.02 below is a little over one degree; a straighter limb has no reliable
            // direction.
            const Vector3 bent = cross(upper, lower);
            // Points to the outside of the bend. A thigh along (0, -1, 0) and a calf along (0,
            // -0.98, -0.2) give +z: the knee points forward.
            const Vector3 out = cross(upper, bent).normalized();
            const bool mirror = limb != left;
            usual += mirror ? mirrored(human) : human;
            if (bent.length() > 0.02f && angle(out, human) < trustedDeviation) told += mirror ? mirrored(out) : out;
        }
        // The two sides mirror each other, so that a figure posed on one side can be posed alike on the other.
        const Vector3 own = (told == Vector3::zero ? usual : told).normalized();
        // The negated comparison also rejects a direction that is not a number.
        const auto set = [&](int limb) -> std::optional<Vector3> {
            if (!bends.has(jointNames[limb])) return std::nullopt;
            const auto direction = fromData<Vector3>(bends[jointNames[limb]]);
            if (!(direction.length() > 1e-3f)) bends[jointNames[limb]].fail("a bend needs a direction");
            return direction.normalized();
        };
        const std::optional<Vector3> ownLeft = set(left), ownRight = set(left + 1);
        // A direction set for one side is mirrored to the other, and two set directions stay
        // independent. If just RightElbow points along (0.2, 0, -1), the left one points along
        // (-0.2, 0, -1), both normalized.
        result[left] = ownLeft ? *ownLeft : ownRight ? mirrored(*ownRight) : own;
        result[left + 1] = ownRight ? *ownRight : mirrored(result[left]);
    }
    return result;
}

float figureSize(const Model& rig) {
    constexpr float adultHead = 1.56f;
    const float size = placements(rig.nodes)[rig.find("Head")][3].y / adultHead;
    return std::abs(size - 1) < 0.15f ? 1 : size;
}

void addHandles(Node& model, const Model& rig, const std::array<Vector3, limbCount>& bends) {
    HandleMaker(model, rig, bends).addAll();
}

}  // namespace mavu::pack
