/*
 * Makes a mannequin with a clip for each pose, pair part, animation and hand of its content
 * folder. The constructor sculpts the body, adds a camera node, has postures worked out and stores
 * them as clips; inClip then settles a copy of the model in one frame, and handIn cuts the left
 * hand out of such a copy. Postures are computed on `sculpted`, whereas clips are compared with
 * `model`, which has been settled in the first pose.
 */
#include "figure/Figure.h"

#include "figure/Poser.h"

#include <algorithm>

namespace mavu::sculpt {
namespace {

// True for LeftThumb1, but not for Spine1 or Ponytail1, which end in a digit without belonging to
// a side.
bool isFinger(const std::string& bone) {
    return std::isdigit(bone.back()) && (bone.starts_with("Left") || bone.starts_with("Right"));
}

/// Keys the nodes that leave their rest in some frame, and those that `always` picks.
Model::Clip clipOf(const Model& model, std::string name, std::vector<Posture> frames,
                   const std::function<bool(const std::string&)>& always) {
    Model::Clip clip{.name = std::move(name), .frames = std::move(frames)};
    for (int i = 0; i < int(model.nodes.size()); ++i) {
        const Model::Node& node = model.nodes[i];
        auto ever = [&](auto differs) { return std::any_of(clip.frames.begin(), clip.frames.end(), differs); };
        if (always(node.name) || ever([&](auto& frame) { return frame[i].rotation != node.rest.rotation; }))
            clip.turned.push_back(i);
        // Of the nodes that `always` picks, only the hips get their position keyed without having
        // moved; the others get just their rotation.
        if ((always(node.name) && node.name == "Hips") ||
            ever([&](auto& frame) { return frame[i].position != node.rest.position; }))
            clip.moved.push_back(i);
    }
    return clip;
}

}  // namespace

std::string pairClip(const Source& pair, int part) { return pair.require("id").text() + (part ? "_b" : "_a"); }

Figure::Figure(const std::filesystem::path& folder, Build build) : build(build) {
    auto load = [&](const char* file) { return Source::load(folder / file, int(build)); };
    const Source body = load("body.yaml");
    poses = load("poses.yaml");
    pairs = load("pairs.yaml");
    hands = load("hands.yaml");
    animations = load("animations.yaml");

    Model sculpted = readModel(body);
    // The camera has to be a node before the rig is made, because posing looks it up by name like
    // a bone.
    sculpted.nodes.push_back({.name = "camera", .rest = cameraPlacement({0, 0, 4})});
    const Rig rig{sculpted, hands, body.require("unit").number()};
    model = sculpted;
    model.settle(posed(rig, poses.items().at(0)));

    auto addBodyClip = [&](const std::string& name, std::vector<Posture> frames) {
        model.clips.push_back(clipOf(model, name, std::move(frames), [](auto& bone) { return bone == "Hips"; }));
    };
    for (const Source& pose : poses.items()) addBodyClip(pose.require("id").text(), {posed(rig, pose)});
    for (const Source& pair : pairs.items())
        for (int part : {0, 1}) {
            // Two figures must meet, so their lengths are true centimetres whatever the build. Playing a pair pose puts
            // both roots in one place.
            const Posture posture = posed({sculpted, hands, 0.01f}, pair.require(part ? "second" : "first"));
            addBodyClip(pairClip(pair, part), {posture});
        }
    for (const Source& animation : animations.items()) {
        const int count = int(animation.require("frames").number());
        std::vector<Posture> frames;
        // The last frame repeats phase 0, so that a loop closes: a count of 4 gives the phases 0,
        // 0.25, 0.5, 0.75 and 0. The count must be at least 1, as it is a divisor.
        for (int i = 0; i <= count; ++i) frames.push_back(posed(rig, animation, float(i % count) / float(count)));
        addBodyClip(animation.require("id").text(), std::move(frames));
    }
    for (const Source& hand : hands.items()) {
        Posture posture = model.rest();
        shapeHands(sculpted, hand, posture);
        // With isFinger, a finger that stays at its rest is still keyed in the hand's clip.
        model.clips.push_back(clipOf(model, hand.require("id").text(), {posture}, isFinger));
    }
}

const Model::Clip& Figure::clip(std::string_view name) const {
    for (const Model::Clip& clip : model.clips)
        if (clip.name == name) return clip;
    throw std::runtime_error("no clip is called '" + std::string(name) + "'");
}

Model Figure::inClip(std::string_view name, size_t frame, const std::string& weapon) const {
    // The copy takes paints and nodes but no clips, and a frame beyond the clip's end throws.
    Model still{model.paints, model.nodes, {}};
    still.settle(clip(name).frames.at(frame));
    if (!weapon.empty()) still.nodes[still.find(weapon)].hidden = false;
    return still;
}

Studio Figure::handIn(std::string_view name) const {
    const Model still = inClip(name);
    const int hand = still.find("LeftHand");
    // Climbs towards the root until it meets the hand or passes it. This needs each parent to
    // stand before its children in the node list; a root's negative parent ends the climb too.
    auto inHand = [&](int node) {
        while (node > hand) node = still.nodes[node].parent;
        return node == hand;
    };
    // The inverse brings the hand to the origin in its own space, where the fingers run along -y;
    // the half turn about z then points them up.
    const Placement upright = Placement{vec3(0), about(axisZ, 180)} * still.inModelSpace(still.rest())[hand].inverse();
    Studio studio;
    for (const auto& [paint, whole] : still.nodes[still.find("Body_geo")].pieces) {
        Surface part;
        for (unsigned index : whole.indices)
            if (inHand(whole.points[index].nodes.x)) {
                // Points are numbered afresh from 0, and a point used by several triangles is
                // copied for each use.
                part.indices.push_back(unsigned(part.points.size()));
                part.points.push_back(whole.points[index]);
            }
        part.move(upright);
        studio.add(part, still.paints[paint].color);
    }
    return studio;
}

}  // namespace mavu::sculpt
