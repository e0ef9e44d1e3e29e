/*
 * Shoots the icons, covers and contact sheets of finished figures. Each picture is made the same
 * way: a Studio is filled with a model in some clip or with a chosen part shown, and a Shot frames
 * it, either by the view written in a content entry or as a close-up round a bone. The figures
 * themselves stay unchanged, since clips and variants are applied to copies.
 */
#include "figure/Portraits.h"

#include <fmt/core.h>

namespace mavu::sculpt {
namespace {

constexpr int iconSize = 160;

// An entry's view is a yaw and a pitch, 28 and 10 degrees when none is written. `turn` adds to the
// yaw, so a sheet can show the same entry from further round.
Shot shotOf(const Source& entry, int width, int height, float turn = 0) {
    const auto view = entry["view"] ? entry["view"].numbers(2, 2) : std::vector<float>{28, 10};
    return {.width = width, .height = height, .yaw = view[0] + turn, .pitch = view[1]};
}

Shot handShot(const Source& hand, int size, float turn = 0) {
    Shot shot = shotOf(hand, size, size, turn);
    shot.floor = false;
    return shot;
}

/// A close-up of a ball `radius` metres round a place given in a bone's space.
Shot closeUp(const Model& model, std::string_view bone, vec3 offset, float radius, int size, float yaw) {
    Extent frame;
    // The bone's place comes from the model's rest, so the frame fits only a studio whose figure
    // stands in that same posture.
    frame.add(model.inModelSpace(model.rest())[model.find(bone)] * offset, {0, radius, 0});
    return {.width = size, .height = size, .yaw = yaw, .pitch = 4, .margin = 0, .floor = false, .frame = frame};
}

Studio inPose(const Figure& figure, const Source& pose, size_t frame = 0) {
    // Serves poses and animations alike, as both have a clip under their id. With an empty weapon
    // text inClip leaves the weapons as they are.
    return Studio(figure.inClip(pose["id"].text(), frame, pose["weapon"].text()));
}

Studio inPairPose(const Figure& first, const Figure& second, const Source& pair) {
    Studio studio;
    // The parts are told apart by address, so the two figures must be separate objects: one object
    // passed twice would take the second part both times.
    for (const Figure* figure : {&first, &second}) studio.add(figure->inClip(pairClip(pair, figure == &second)));
    return studio;
}

/// The figure with a node shown; of variants, which are called `Group_variant`, the others are hidden.
Model showing(const Figure& figure, const std::string& name) {
    Model model{figure.model.paints, figure.model.nodes, {}};
    // For Hair_x the group is Hair: the nodes Hair and Hair_x are shown and other names that start
    // with Hair are hidden. A name without an underscore is its own group, so asking for Hair
    // alone hides each variant. No group's name may begin the name of an unrelated node, which
    // would be hidden as well.
    const std::string group = name.substr(0, name.find('_'));
    for (Model::Node& node : model.nodes)
        if (node.name.starts_with(group)) node.hidden = node.name != name && node.name != group;
    return model;
}

std::vector<std::string> partsCalled(const Model& model, std::initializer_list<const char*> prefixes) {
    std::vector<std::string> names;
    // Names come in node order, and a node that fits two prefixes would be listed twice.
    for (const Model::Node& node : model.nodes)
        for (const char* prefix : prefixes)
            if (node.name.starts_with(prefix)) names.push_back(node.name);
    return names;
}

std::vector<std::string> hairs(const Model& model) { return partsCalled(model, {"Hair_"}); }
std::vector<std::string> faceParts(const Model& model) {
    return partsCalled(model, {"Brows_", "Mouth_", "Irises", "FaceLines"});
}

Picture portrait(const Figure& figure, const std::string& part, int size, float yaw, float radius) {
    // The frame is taken from the unchanged figure and not from the shown part, so that all
    // variants appear at the same place and scale.
    return Studio(showing(figure, part)).shoot(closeUp(figure.model, "Head", {0, 0.05f, 0.01f}, radius, size, yaw));
}

/// Close enough to tell one mouth or brow from another in a small icon.
Picture faceIcon(const Figure& figure, const std::string& part) {
    // The face lines get a wider ball, straight from the front, in place of the tight one below.
    if (part == "FaceLines") return portrait(figure, part, 96, 0, 0.11f);
    const bool mouth = part.starts_with("Mouth_");
    // The mouth is framed 7 cm lower than the brows and irises, and a little tighter.
    return Studio(showing(figure, part))
        .shoot(closeUp(figure.model, "Head", {0, mouth ? 0.005f : 0.075f, 0.08f}, mouth ? 0.045f : 0.06f, 96, 0));
}

}  // namespace

void saveIcons(const Figure& figure, const std::filesystem::path& folder) {
    // Files are named by id or node name alone, so these must differ between poses, animations,
    // hands and parts, or a later icon replaces an earlier one.
    auto save = [&](const std::string& name, const Picture& icon) { icon.savePng(folder / (name + ".png")); };
    for (const Source* list : {&figure.poses, &figure.animations})
        for (const Source& pose : list->items())
            save(pose["id"].text(), inPose(figure, pose).shoot(shotOf(pose, iconSize, iconSize)));
    for (const Source& hand : figure.hands.items())
        save(hand["id"].text(), figure.handIn(hand["id"].text()).shoot(handShot(hand, iconSize)));
    for (const std::string& hair : hairs(figure.model)) save(hair, portrait(figure, hair, 96, 65, 0.19f));
    for (const std::string& part : faceParts(figure.model)) save(part, faceIcon(figure, part));
    save("BodyLines", Studio(showing(figure, "BodyLines")).shoot(closeUp(figure.model, "Spine1", {}, 0.4f, 96, 20)));
}

Picture bustOf(const Figure& figure) {
    // Shows the figure as the constructor settled it, in the first pose of its list.
    return Studio(figure.model).shoot(closeUp(figure.model, "Neck", {0, 0.04f, 0}, 0.3f, 256, 25));
}

void savePairIcons(const Figure& first, const Figure& second, const std::filesystem::path& folder) {
    // The list of pairs is the first figure's; the second must have clips for the same ids, or the
    // lookup throws.
    for (const Source& pair : first.pairs.items())
        inPairPose(first, second, pair)
            .shoot(shotOf(pair, iconSize, iconSize))
            .savePng(folder / (pair["id"].text() + ".png"));
}

void saveCovers(const Figure& male, const Figure& female, const std::filesystem::path& folder) {
    auto save = [&](const char* name, const Studio& studio) {
        studio.shoot({.width = 640, .height = 840, .yaw = 24, .pitch = 8, .margin = 0.07f}).savePng(folder / name);
    };
    // These two poses are asked for by name and the pair by its place, the second in the list.
    // Renaming or removing the poses makes clip() throw, and reordering the pairs changes the
    // cover.
    save("male_cover.png", Studio(male.inClip("p_akimbo")));
    save("female_cover.png", Studio(female.inClip("p_contrapposto")));
    save("pair_cover.png", inPairPose(male, female, male.pairs.items()[1]));
}

void saveSheets(const Figure& figure, const std::string& prefix) {
    std::vector<Picture> pictures;
    // Lays out what has been shot since the last save and empties the list, so each block below
    // must shoot first and save after. With no pictures it writes no file.
    auto save = [&](const std::string& name, int columns) {
        if (!pictures.empty()) contactSheet(pictures, columns).savePng(prefix + name + ".png");
        pictures.clear();
    };
    const Studio standing(figure.model);
    for (float yaw : {0, 35, 90, 180}) pictures.push_back(standing.shoot({480, 1200, yaw, 3, 0.02f}));
    save("body", 4);

    for (float yaw : {0, 35, 90, 150}) pictures.push_back(portrait(figure, "Hair", 480, yaw, 0.16f));
    for (float yaw : {15, 90})
        pictures.push_back(standing.shoot(closeUp(figure.model, "Head", {0, 0.03f, 0}, 0.2f, 480, yaw)));
    pictures.push_back(standing.shoot(closeUp(figure.model, "LeftHand", {0, -0.06f, 0}, 0.14f, 480, 60)));
    pictures.push_back(standing.shoot(closeUp(figure.model, "LeftFoot", {0, 0, 0.02f}, 0.2f, 480, 50)));
    save("details", 4);

    for (const std::string& part : faceParts(figure.model)) pictures.push_back(portrait(figure, part, 400, 15, 0.12f));
    save("faces", 4);

    for (const Source& hand : figure.hands.items())
        for (float turn : {0, 70})
            pictures.push_back(figure.handIn(hand["id"].text()).shoot(handShot(hand, 240, turn)));
    // Two turns for each hand make four hands to a row.
    save("hands", 8);

    int sheet = 0;
    for (const Source& pose : figure.poses.items()) {
        for (float turn : {0, 90}) pictures.push_back(inPose(figure, pose).shoot(shotOf(pose, 330, 420, turn)));
        // A sheet holds nine poses from two sides, in three rows of six pictures. The last pose
        // saves what is left: 20 poses give sheets of 18, 18 and 4 pictures. The end is found by
        // address, so items() has to return the same elements on each call.
        if (pictures.size() == 18 || &pose == &figure.poses.items().back()) save(fmt::format("poses{}", ++sheet), 6);
    }

    constexpr size_t strip = 8;
    for (const Source& animation : figure.animations.items()) {
        Shot shot = shotOf(animation, 250, 340);
        // One fixed frame for the whole strip keeps the figure's size and the ground in place, so
        // that its movement can be compared from picture to picture.
        shot.frame = Extent{{-0.3f, 0, -0.4f}, {0.3f, 1.9f, 0.4f}};
        // Leaves out the closing frame, which repeats the first.
        const size_t frames = figure.clip(animation["id"].text()).frames.size() - 1;
        for (size_t i = 0; i < strip; ++i)
            pictures.push_back(inPose(figure, animation, i * frames / strip).shoot(shot));
    }
    save("animations", strip);
}

void savePairSheet(const Figure& first, const Figure& second, const std::filesystem::path& file) {
    std::vector<Picture> pictures;
    for (const Source& pair : first.pairs.items())
        for (float turn : {0, 130})
            pictures.push_back(inPairPose(first, second, pair).shoot(shotOf(pair, 480, 560, turn)));
    // Four columns put two pairs in a row, each seen from two sides.
    contactSheet(pictures, 4).savePng(file);
}

}  // namespace mavu::sculpt
