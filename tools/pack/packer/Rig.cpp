/*
 * Rebuilds a model from a file as a rig with known bone names, upright, facing +z, in metres and
 * with dependable hinge axes. mapBones finds the biped's bones. The constructor of RigMaker then
 * fixes the rest pose, the change from the file's space to the rig's, and the new axes of each
 * node. make() copies nodes, surfaces and clips on that basis. Scale is worked into vertices, bind
 * poses and positions, so that the rig's nodes need none.
 */
#include "packer/Rig.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace mavu::pack {
namespace {

using Property = AnimationTrack::Property;

// `above` names the bone below which this one has to lie, and is empty for the root.
struct BipedBone {
    std::string name, above;
    bool required;
};

/// Parents first.
std::vector<BipedBone> bipedBones() {
    std::vector<BipedBone> bones{{"Hips", "", true},          {"Spine", "Hips", true},   {"Spine1", "Spine", false},
                                 {"Spine2", "Spine1", false}, {"Neck", "Spine2", false}, {"Head", "Neck", true}};
    for (const std::string& side : sides) {
        // Each name hangs from the one before it. From "LeftShoulder", the names UpperArm, Forearm
        // and Hand give LeftUpperArm below LeftShoulder, LeftForearm below LeftUpperArm and
        // LeftHand below LeftForearm.
        const auto chain = [&](std::string above, std::initializer_list<std::string> names, bool required) {
            for (const std::string& name : names)
                bones.push_back({side + name, std::exchange(above, side + name), required});
        };
        chain("Head", {"Eye"}, false);
        chain("Spine2", {"Shoulder"}, false);
        chain(side + "Shoulder", {"UpperArm", "Forearm", "Hand"}, true);
        chain("Hips", {"Thigh", "Calf", "Foot"}, true);
        chain(side + "Foot", {"Toes"}, false);
        // The fourth joint gives findHinges the direction of the third.
        for (const std::string& f : fingers) chain(side + "Hand", {f + "1", f + "2", f + "3", f + "4"}, false);
    }
    return bones;
}

/// The node of each biped bone that the model has.
std::map<std::string, int> mapBones(const Model& model, const Data& actor) {
    const Data& names = actor["bones"];
    const auto biped = bipedBones();
    for (const auto& [name, value] : names.entries())
        if (std::ranges::find(biped, name, &BipedBone::name) == biped.end())
            value.fail("the biped has no bone \"" + name + "\"");

    // A carrier is the bone's own node or, where the bone is missing, that of the nearest biped
    // bone above it. Without Spine1, Spine2 is checked against Spine. This needs the list to have
    // parents first.
    std::map<std::string, int> nodes, carriers;
    for (const auto& [name, above, required] : biped) {
        const bool mapped = names.has(name);
        const Data& place = mapped ? names[name] : actor;
        const std::string own = mapped ? names[name].asText() : name;
        // A node that the description gives to one bone is not found again by its own name for
        // another. If Spine1 is mapped to the node "Neck", an unmapped Neck counts as missing.
        const bool takenByAnother =
            !mapped && std::ranges::any_of(names.entries(), [&](auto& e) { return e.value.asText() == own; });
        const int node = takenByAnother ? -1 : model.find(own), carrier = above.empty() ? -1 : carriers[above];
        carriers[name] = node < 0 ? carrier : node;
        // A bone that the description names must exist even if the biped could do without it.
        if (node < 0 && (mapped || required))
            place.fail(concat("the model has no bone \"", own, "\" to be the biped's ", name));
        if (node < 0) continue;
        // isBelow also holds for a node and itself, so two bones on one node need the separate
        // test.
        if (carrier >= 0 && (node == carrier || !model.isBelow(node, carrier)))
            place.fail(concat("the bone \"", own, "\" does not lie below \"", model.nodes[carrier].name, "\""));
        nodes[name] = node;
    }
    return nodes;
}

// Keeps the sign of the longest component: (0.1, -0.9, 0.3) gives (0, -1, 0). On a tie the earlier
// axis wins.
Vector3 nearestAxis(Vector3 v) {
    int longest = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(v[i]) > std::abs(v[longest])) longest = i;
    Vector3 axis;
    axis[longest] = sign(v[longest]);
    return axis;
}

Vector3 originOf(const Matrix4& m) { return m[3].xyz(); }

// Normalizing takes out the scale. The x axis is not read but follows from the other two, so even
// a mirrored matrix gives a proper rotation.
Quaternion rotationOf(const Matrix4& m) {
    return Quaternion::lookRotation(m[2].xyz().normalized(), m[1].xyz().normalized());
}

void reshape(Model::Surface& surface, const Matrix4& change) {
    // Under uneven scale, normals stay perpendicular to the surface only with the inverse
    // transpose.
    const Matrix4 forNormals = change.inverse().transposed();
    for (Vector3& vertex : surface.vertices) vertex = change.point(vertex);
    for (Vector3& normal : surface.normals) {
        const Vector3 turned = forNormals.vector(normal);
        normal = turned / std::max(turned.length(), 1e-20f);
    }
    // A mirroring change turns the triangles inside out. Reversing their indices restores the
    // winding.
    if (change.determinant() < 0)
        for (Model::Patch& patch : surface.patches) std::ranges::reverse(patch.indices);
}

class RigMaker {
public:
    // The order counts. The rest clip replaces the node poses before placements are taken, standUp
    // moves those placements into the rig's space, the frames are read from the result, and
    // findHinges then corrects some of them.
    RigMaker(Model model, const Data& actor) : source(std::move(model)), bones(mapBones(source, actor)) {
        for (int i = 0; i < int(source.nodes.size()); ++i) nodeAt[source.path(i)] = i;
        if (const Model::Clip* rest = source.clip(restPose)) source.nodes = posed(*rest, 0);
        world = placements(source.nodes);
        standUp(actor);
        for (const Matrix4& placement : world) frames.push_back(rotationOf(placement));
        for (const std::string& side : sides) findHinges(side);
    }

    // Can run once, since it moves data out of the maker. copyNodes goes first because the other
    // steps use placeOf, origins and the rig's nodes. A rest clip from the file has already shaped
    // the nodes, so a new one takes its place.
    Model make() {
        copyNodes();
        copySurfaces();
        for (const Model::Clip& clip : source.clips)
            if (clip.name != restPose) rig.clips.push_back(copyClip(clip));
        rig.clips.push_back(restClip());
        rig.paints = std::move(source.paints);
        rig.images = std::move(source.images);
        return std::move(rig);
    }

private:
    bool has(const std::string& bone) const { return bones.contains(bone); }
    Vector3 at(const std::string& bone) const { return originOf(world[bones.at(bone)]); }

    // Starts from the rest pose, so nodes without a track keep it. Tracks of other properties than
    // rotation and position have no effect. A track's path must belong to a node of the file.
    std::vector<Model::Node> posed(const Model::Clip& clip, float time) const {
        std::vector<Model::Node> nodes = source.nodes;
        for (const AnimationTrack& track : clip.tracks) {
            Model::Node& node = nodes[nodeAt.at(track.path)];
            if (track.property == Property::Rotation) node.rotation = asQuaternion(track.sample(time));
            if (track.property == Property::Position) node.position = track.sample(time).xyz();
        }
        return nodes;
    }

    /// Of the skin, and of the rigid pieces that the bones hold themselves.
    std::pair<float, float> heightRange(Vector3 up) const {
        std::vector<float> heights;
        for (const auto& [name, node] : bones) heights.push_back(dot(at(name), up));
        for (int i = 0; i < int(source.nodes.size()); ++i) {
            const Model::Node& node = source.nodes[i];
            // A rigid piece counts if it sits on a bone or directly below one, hands excepted, so
            // that something held in a hand does not add to the figure's height.
            const bool onBody = std::ranges::any_of(bones, [&](auto& bone) {
                return (bone.second == i || bone.second == node.parent) && !bone.first.ends_with("Hand");
            });
            if (node.surface < 0 || (node.skin < 0 && !onBody)) continue;
            const Model::Surface& surface = source.surfaces[node.surface];
            for (size_t v = 0; v < surface.vertices.size(); ++v)
                heights.push_back(dot(node.skin < 0 ? world[i].point(surface.vertices[v]) : skinned(node, v), up));
        }
        return {std::ranges::min(heights), std::ranges::max(heights)};
    }

    // Blends four joints. The bind pose takes the vertex into the joint's space, and the joint's
    // placement takes it out again. The placement of the mesh node itself plays no part.
    Vector3 skinned(const Model::Node& node, size_t vertex) const {
        const Model::Surface& surface = source.surfaces[node.surface];
        const Model::Skin& skin = source.skins[node.skin];
        const auto& [joints, weights] = surface.weights[vertex];
        Vector3 sum;
        for (int i = 0; i < 4; ++i)
            sum += world[skin.joints[joints[i]]].point(skin.bindPoses[joints[i]].point(surface.vertices[vertex])) *
                   weights[i];
        return sum;
    }

    void standUp(const Data& actor) {
        // Rounds to an axis, so that a leaning rest pose is not straightened but a figure with z
        // up is.
        const Vector3 up = nearestAxis(at("Head") - (at("LeftFoot") + at("RightFoot")) / 2);
        const Vector3 right = nearestAxis(projectOnPlane(at("RightThigh") - at("LeftThigh"), up));
        const auto [low, high] = heightRange(up);
        if (dot(up, right) != 0 || !(high - low > 1e-4f)) actor.fail("the figure has no height or no width");

        // Heights between 0.3 and 4 are taken to be metres already. A figure 180 units tall
        // without a "height" becomes 1.75 high, with a scale of about 0.0097.
        const bool inMetres = high - low > 0.3f && high - low < 4;
        const float height = actor.has("height") ? actor["height"].asFloat() : inMetres ? high - low : 1.75f;
        if (!(height > 0.01f && height < 100)) actor["height"].fail("the height is out of range");
        const float scale = height / (high - low);
        // The lookRotation describes how the figure stands in the file, with right x up as its
        // front. The inverse brings that to +y up and +z ahead.
        const Quaternion turn = Quaternion::lookRotation(cross(right, up), up).inverse();

        // A figure that stands about right is left where its maker put it, so that its poses meet the ground.
        const Vector3 hips = turn * at("Hips") * scale;
        // For a figure 1.8 high, hips up to 0.27 from the middle stay where they are, and so does
        // a lowest point within 1.8 cm of the ground.
        Vector3 shift = Vector2(hips.x, hips.z).length() > 0.15f * height ? -hips : Vector3::zero;
        shift.y = std::abs(low * scale) > 0.01f * height ? -low * scale : 0;
        toRig = Matrix4::trs(shift, turn, Vector3::one * scale);
        for (Matrix4& placement : world) placement = toRig * placement;
    }

    // Turns the bone's axes so that x is the hinge and z runs along the bone. They stay as they
    // are if x is already within `tolerance` degrees of the hinge, in either direction, or if the
    // hinge runs along the bone and has no part across it.
    void setHinge(const std::string& bone, Vector3 along, Vector3 hinge, float tolerance) {
        hinge = projectOnPlane(hinge, along).normalized();
        Quaternion& frame = frames[bones.at(bone)];
        if (hinge == Vector3::zero || std::abs(dot(frame * Vector3::right, hinge)) > std::cos(tolerance * Deg2Rad))
            return;
        frame = Quaternion::lookRotation(along, cross(along, hinge));
    }

    void findHinges(const std::string& side) {
        if (has(side + "Toes")) {
            // Flattened to the ground, so that the toes' hinge is level even if the foot slopes
            // down to them.
            const Vector3 ahead = projectOnPlane(at(side + "Toes") - at(side + "Foot"), Vector3::up).normalized();
            setHinge(side + "Toes", ahead, cross(Vector3::up, ahead), 25);
        }
        if (!has(side + "Index1") || !has(side + "Pinky1")) return;
        const Vector3 knuckles = (at(side + "Index1") - at(side + "Pinky1")).normalized();
        const Vector3 palm = cross(knuckles, (at(side + "Index1") - at(side + "Hand")).normalized());
        for (const std::string& finger : fingers) {
            const auto joint = [&](int n) { return concat(side, finger, n); };
            for (int n = 1; n <= 3 && has(joint(n)); ++n) {
                const std::string before = n > 1 ? joint(n - 1) : side + "Hand";
                // The last joint has no next one to point at and takes the direction from the
                // joint before: without LeftIndex4, LeftIndex3 follows the line from LeftIndex2.
                const Vector3 along = has(joint(n + 1)) ? at(joint(n + 1)) - at(joint(n)) : at(joint(n)) - at(before);
                // A thumb folds across the palm, and figures differ much in how far it is turned.
                const bool thumb = finger == "Thumb";
                setHinge(joint(n), along.normalized(), thumb ? palm : knuckles, thumb ? 75 : 30);
            }
        }
    }

    /// From a node's space in the rig to its space in the file.
    Matrix4 correction(int node) const {
        // The placement in the file's terms carries scale and the rig's does not, so this matrix
        // holds the difference in scale as well as in axes.
        return world[node].inverse() * Matrix4::trs(originOf(world[node]), frames[node]);
    }

    void copyNodes() {
        const int hips = bones.at("Hips");
        std::set<int> joints;
        for (const Model::Skin& skin : source.skins) joints.insert(skin.joints.begin(), skin.joints.end());

        // Nodes from the hips down come first, the others after them. Both groups keep the file's
        // order, so parents still precede their children, as placements() requires.
        std::vector<int> order;
        for (bool skeleton : {true, false})
            for (int i = 0; i < int(source.nodes.size()); ++i)
                if (source.isBelow(i, hips) == skeleton) order.push_back(i);

        placeOf.assign(source.nodes.size(), -1);
        for (int i : order) {
            const Model::Node& old = source.nodes[i];
            const bool carriesHips = i != hips && source.isBelow(hips, i);
            // Nodes above the hips are dropped unless they hold a surface or serve as a joint.
            // copySkin relies on each joint having a place in the rig.
            if (carriesHips && old.surface < 0 && !joints.contains(i)) continue;
            // These nodes lose their parent. Among them are the children of nodes above the hips,
            // whose parent may have been dropped and would have no index to refer to.
            const bool atTop = old.parent < 0 || i == hips || old.skin >= 0 || old.name == "camera" ||
                               (old.parent != hips && source.isBelow(hips, old.parent));
            placeOf[i] = int(rig.nodes.size());
            origins.push_back(i);
            rig.nodes.push_back({.name = rigName(i, atTop), .parent = atTop ? -1 : placeOf[old.parent]});
        }
        rig.settleNames();
        // placed() reads the parents and origins just filled in, so it has to wait until all nodes
        // are there.
        rig.nodes = placed(world);
    }

    std::string rigName(int node, bool atTop) const {
        for (const auto& [name, index] : bones)
            if (index == node) return name;
        const std::string& name = source.nodes[node].name;
        // Leaves the name "camera" to the node called exactly that. "MainCamera" becomes
        // "mainview".
        if (atTop && name != "camera" && contains(toLower(name), "camera"))
            return replaceAll(toLower(name), "camera", "view");
        // Keeps other nodes from taking the name of a mapped bone or of the "ik" node that
        // addHandles adds. A second "Head" becomes "Head_".
        return has(name) || name == "ik" ? name + "_" : name;
    }

    /// The rig's nodes when the file's stand at `placements`.
    std::vector<Model::Node> placed(const std::vector<Matrix4>& placements) const {
        // Applies the turn since the rest pose to the node's new axes. At rest the first two
        // factors cancel and frames[i] remains.
        const auto frameOf = [&](int i) {
            return rotationOf(placements[i]) * rotationOf(world[i]).inverse() * frames[i];
        };
        std::vector<Model::Node> nodes = rig.nodes;
        for (size_t n = 0; n < nodes.size(); ++n) {
            Model::Node& node = nodes[n];
            node.position = originOf(placements[origins[n]]);
            node.rotation = frameOf(origins[n]).normalized();
            if (node.parent < 0) continue;
            const int parent = origins[node.parent];
            // Parents are looked up through `origins`, so this is relative to the rig's parent,
            // which need not be the file's.
            const Quaternion toParent = frameOf(parent).inverse();
            node.position = toParent * (node.position - originOf(placements[parent]));
            node.rotation = (toParent * node.rotation).normalized();
        }
        return nodes;
    }

    void copySurfaces() {
        for (size_t n = 0; n < rig.nodes.size(); ++n) {
            const Model::Node& old = source.nodes[origins[n]];
            if (old.surface < 0) continue;
            rig.nodes[n].surface = int(rig.surfaces.size());
            // A copy for each node, since nodes may share a surface and still need it reshaped
            // differently.
            Model::Surface& surface = rig.surfaces.emplace_back(source.surfaces[old.surface]);
            if (old.skin < 0) {
                surface.weights.clear();
                // A rigid piece takes the new axes and scale into its vertices. A skinned one
                // keeps its vertices, and copySkin puts the change into the bind poses.
                reshape(surface, correction(origins[n]).inverse());
                continue;
            }
            rig.nodes[n].skin = int(rig.skins.size());
            rig.skins.push_back(copySkin(source.skins[old.skin], surface));
        }
    }

    /// Keeps only the joints that the surface uses, so that a piece is skinned again only when one of them moves.
    Model::Skin copySkin(const Model::Skin& old, Model::Surface& surface) const {
        Model::Skin skin;
        std::vector<int> slots(old.joints.size(), -1);
        for (auto& [joints, weights] : surface.weights) {
            for (int i = 0; i < 4; ++i) {
                // Influences without weight point to slot 0, so that their joint is not kept for
                // nothing. With joints {7, 3, 0, 0} and weights {0.6, 0.4, 0, 0}, a first vertex
                // gives slots {0, 1, 0, 0} and two joints in the new skin.
                const int slot = std::exchange(joints[i], 0);
                if (weights[i] == 0) continue;
                if (slots[slot] < 0) {
                    slots[slot] = int(skin.joints.size());
                    skin.joints.push_back(placeOf[old.joints[slot]]);
                    // Goes from the mesh to the joint's old axes, then on to its new ones, so the
                    // skin looks the same at rest.
                    skin.bindPoses.push_back(correction(old.joints[slot]).inverse() * old.bindPoses[slot]);
                }
                joints[i] = uint16_t(slots[slot]);
            }
        }
        return skin;
    }

    Model::Clip copyClip(const Model::Clip& old) const {
        // All tracks of the new clip share the union of the key times. Keys at 0 and 1 in one
        // track and at 0.5 in another give 0, 0.5 and 1.
        std::set<float> times;
        std::set<std::pair<int, Property>> keyed;
        for (const AnimationTrack& track : old.tracks) {
            const int node = nodeAt.at(track.path);
            times.insert(track.times.begin(), track.times.end());
            // A track on a node above the hips or the camera moves them too. That node may be
            // missing from the rig, so its motion is keyed on the hips or camera instead.
            for (int mover : {bones.at("Hips"), source.find("camera")})
                if (mover >= 0 && source.isBelow(mover, node))
                    keyed.insert({{placeOf[mover], Property::Position}, {placeOf[mover], Property::Rotation}});
            // Bones below the hips get rotations alone; keyed positions of theirs are not carried
            // over.
            if (track.property == Property::Rotation && source.isBelow(node, bones.at("Hips")))
                keyed.emplace(placeOf[node], Property::Rotation);
        }

        Model::Clip clip{old.name, {}};
        const bool stepped = std::ranges::all_of(old.tracks, &AnimationTrack::stepped);
        for (const auto& [node, property] : keyed)
            clip.tracks.push_back({rig.path(node), property, {times.begin(), times.end()}, {}, stepped});
        for (float time : times) {
            // Poses the whole file for each time, since the new axes and parents mix the motion of
            // several nodes.
            std::vector<Matrix4> now = placements(posed(old, time));
            for (Matrix4& placement : now) placement = toRig * placement;
            const auto nodes = placed(now);
            // Walks `keyed` in the same order as when the tracks were made, which is what matches
            // i to its track.
            for (size_t i = 0; const auto& [node, property] : keyed)
                clip.tracks[i++].values.push_back(valueOf(nodes[node], property));
        }
        return clip;
    }

    static Vector4 valueOf(const Model::Node& node, Property property) {
        return property == Property::Rotation ? asVector(node.rotation) : Vector4(node.position, 0);
    }

    /// It keys every bone, so that the animator hands the solver a whole pose each frame.
    Model::Clip restClip() const {
        Model::Clip clip{std::string(restPose), {}};
        const auto key = [&](int node, Property property) {
            clip.tracks.push_back({rig.path(node), property, {0}, {valueOf(rig.nodes[node], property)}});
        };
        // The hips are the one bone with a keyed position. The others hold their distance from the
        // parent.
        key(placeOf[bones.at("Hips")], Property::Position);
        for (const auto& [name, node] : bones) key(placeOf[node], Property::Rotation);
        return clip;
    }

    // `source` has to be declared before `bones`, whose initializer in the constructor reads it.
    Model source, rig;
    std::map<std::string, int> bones, nodeAt;  ///< Nodes of the file, by biped name and by path.
    Matrix4 toRig;                             ///< From the file's space to the rig's.
    std::vector<Matrix4> world;                ///< For each node of the file: its rest placement in the rig's space,
    std::vector<Quaternion> frames;            ///< the axes that it gets,
    std::vector<int> placeOf;                  ///< and its node in the rig, or -1.
    std::vector<int> origins;                  ///< For each node of the rig, its node in the file.
};

}  // namespace

// Multiplies down from the parents, whose results must exist already: each parent needs a lower
// index than its children.
std::vector<Matrix4> placements(const std::vector<Model::Node>& nodes) {
    std::vector<Matrix4> result;
    for (const Model::Node& node : nodes) {
        const Matrix4 local = Matrix4::trs(node.position, node.rotation, node.scale);
        result.push_back(node.parent < 0 ? local : result[node.parent] * local);
    }
    return result;
}

Model makeRig(Model model, const Data& actor) { return RigMaker(std::move(model), actor).make(); }

}  // namespace mavu::pack
