/*
 * Turns an actor's description into a node tree: the model with its animator and its body
 * references, handles and cameras, and on the root the fields of the actor. The rig is made and
 * its clips are trimmed first, because adding the model to the package writes it out at once. The
 * same three catalogues of poses, hands and animations decide which clips are kept, which states
 * the animator gets and which rows the actor lists.
 */
#include "packer/Actor.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "packer/Handles.h"
#include "packer/Rig.h"

namespace mavu::pack {
namespace {

// The animator declares this parameter with the value 1, and each animation state refers to it by
// the same name.
constexpr std::string_view speedParameter = "SingSpeed";

// Lies beneath the description's own presets, so a description names just what differs.
constexpr std::string_view defaultPresets = R"(
fieldOfView: 40
lightColors: [[1, 0.96, 0.9, 0.5], [0.9, 0.93, 1, 0.35]]
lightRotations: [[42, 208, 0], [20, 50, 0]]
ambientLight: [0.36, 0.36, 0.39, 1]
backgroundColor: [0.47, 0.48, 0.51, 1]
bloom: false
)";

/// One of an actor's three catalogues.
struct Catalogue {
    std::string_view key;    ///< In the description.
    std::string_view field;  ///< Of the actor.
    std::string_view state;  ///< The key of a row that names its clip.
};
// The functions below tell the catalogues apart by address, so these objects must be passed on by
// reference; a copy would be taken for animations.
constexpr Catalogue poses{"poses", "poseInfos", "pose"}, hands{"hands", "handInfos", "hand"},
    animations{"animations", "animationInfos", "animation"};

/// The clips that a catalogue's rows name, each once. A pair's row names two.
std::vector<std::string> clipsOf(const Catalogue& catalogue, const Data& actor, const Model& rig) {
    std::vector<std::string> names;
    // The rest pose comes first and is not looked up here. trimClips() dereferences its clip, so
    // the rig must hold one.
    if (&catalogue == &poses) names.emplace_back(restPose);
    for (const Data& row : actor[catalogue.key].items()) {
        if (!row.has(catalogue.state)) row.fail(concat("the row has no \"", catalogue.state, "\""));
        // "wave:nod" names two clips, and each has to exist with at least one track.
        for (const std::string& name : split(row[catalogue.state].asText(), ':')) {
            if (!rig.clip(name) || rig.clip(name)->tracks.empty())
                row.fail("the model has no animation \"" + name + "\" of its bones");
            if (std::ranges::find(names, name) == names.end()) names.push_back(name);
        }
    }
    return names;
}

/// Drops the clips that no row names, and cuts poses and hands down to their first key.
void trimClips(Model& rig, const Data& actor) {
    std::map<std::string, Model::Clip> kept;
    // Animations go first, as the first catalogue to name a clip decides its length. A clip that
    // is both an animation and a pose keeps all its keys, because isNew is false when the poses
    // reach it.
    for (const Catalogue* catalogue : {&animations, &poses, &hands}) {
        for (const std::string& name : clipsOf(*catalogue, actor, rig)) {
            const auto [clip, isNew] = kept.try_emplace(name, *rig.clip(name));
            if (!isNew || catalogue == &animations) continue;
            for (AnimationTrack& track : clip->second.tracks) {
                // Keys at 0, 0.5 and 1 become one key at 0 with the first value, which makes a
                // still figure.
                track.times = {0};
                track.values.resize(1);
            }
        }
    }
    // Cleared only now, since the loops above read the clips from the rig. The map puts them back
    // in the order of their names.
    rig.clips.clear();
    for (auto& [name, clip] : kept) rig.clips.push_back(std::move(clip));
}

// The prefix is what addModel() returned, so a state's clip reads like "models/model0.glb#wave".
Data animator(const Data& actor, const Model& rig, const std::string& clipPrefix) {
    const auto state = [&](const std::string& name, const std::string& clip) {
        return Data::map({{"name", name}, {"clip", clipPrefix + clip}});
    };
    Data body = Data::list();
    for (const std::string& name : clipsOf(poses, actor, rig)) body.add(state(name, name));
    for (const std::string& name : clipsOf(animations, actor, rig)) {
        Data moving = state(name, name);
        moving.set("speedParameter", speedParameter);
        body.add(moving);
    }
    Data layers = Data::list({Data::map({{"name", "body"}, {"defaultState", restPose}, {"states", body}})});

    for (const std::string& side : sides) {
        const std::string letter = toLower(side.substr(0, 1));
        Data mask = Data::list(), states = Data::list();
        // The paths are listed even where the fingers are missing, since an empty mask would let the whole body
        // through.
        for (const std::string& finger : fingers) {
            const int knuckle = rig.find(side + finger + "1");
            mask.add(knuckle >= 0 ? rig.path(knuckle) : side + finger + "1");
        }
        // Each side plays the same clip under a state name of its own; the mask confines it to
        // that side's fingers. The layer starts at weight 0.
        for (const std::string& name : clipsOf(hands, actor, rig)) states.add(state(letter + name, name));
        layers.add(Data::map({{"name", letter + "h"}, {"weight", 0}, {"mask", mask}, {"states", states}}));
    }
    return Data::map({{"layers", layers}, {"parameters", Data::map({{std::string(speedParameter), 1}})}});
}

// Spine and eye bones are listed where the rig has them. Pelvis, head and limbs are named without
// a look, so the rig has to provide them.
Data bipedReferences(const Model& rig) {
    Data spine = Data::list();
    for (const std::string name : {"Spine", "Spine1", "Spine2"})
        if (rig.find(name) >= 0) spine.add("@" + name);
    Data eyes = Data::list();
    for (const std::string& side : sides)
        if (rig.find(side + "Eye") >= 0) eyes.add("@" + side + "Eye");
    Data references =
        Data::map({{"root", "."}, {"pelvis", "@Hips"}, {"head", "@Head"}, {"spine", spine}, {"eyes", eyes}});
    for (const std::string& side : sides)
        for (const char* bone : {"UpperArm", "Forearm", "Hand", "Thigh", "Calf", "Foot"})
            references.set(toLower(side) + bone, "@" + side + bone);
    return references;
}

Data rowsOf(const Catalogue& catalogue, const Data& actor, Contents& contents) {
    Data rows = Data::list(actor[catalogue.key].items());
    // Added before the loop, so the default row gets its icon the same way as a described one.
    if (&catalogue == &poses && rows.size() == 0) rows.add(Data::map({{"Name", "默认"}, {"pose", restPose}}));
    for (Data& row : rows.items()) {
        if (&catalogue == &poses)
            allowKeys(row, {"Name", "type", "icon", "pose", "weapon"});
        else if (&catalogue == &hands)
            allowKeys(row, {"Name", "type", "icon", "hand"});
        else
            allowKeys(row, {"Name", "type", "icon", "animation", "weapon", "audio"});

        // The state can be read unchecked, because trimClips() has already refused rows without
        // it. A pair "a:b" looks for the icon "a_b", and the row keeps that name even if no
        // picture is found.
        if (!row.has("icon")) row.set("icon", replaceAll(row[catalogue.state].asText(), ":", "_"));
        contents.addIcon(row["icon"].asText(), "icons/" + row["icon"].asText());
        if (row.has("audio")) row.set("audio", contents.addFile("sounds", AssetKind::Sound, row["audio"]));
    }
    return rows;
}

Data actorFields(const Data& actor, Contents& contents) {
    Data fields = Data::parseYaml(defaultPresets, "presets");
    for (const Catalogue* catalogue : {&poses, &hands, &animations})
        fields.set(catalogue->field, rowsOf(*catalogue, actor, contents));
    Data weapons = Data::list();
    for (const Data& name : actor["weapons"].items()) {
        Data reference = "@" + name.asText();
        reference.placeAt(name);
        weapons.add(reference);
    }
    fields.set("weapons", weapons);
    // Laid over last, so that the description wins over the defaults.
    layOver(fields, actor["presets"]);
    return fields;
}

void addCameras(Node& root, Node& model, const Model& rig) {
    // From this far the whole figure stands between the main screen's bars.
    const float size = figureSize(rig), height = size, distance = 4 * size;
    // A model that brings its own "camera" node keeps it.
    if (rig.find("camera") < 0) model.add("camera", {0, height, distance}, Quaternion::euler(0, -90, 0));
    root.add("u_camera_root", {0, height, 0}, Quaternion::euler(0, 180, 0)).add("eye", {0, 0, -distance});
}

}  // namespace

void buildActor(Node& root, const Data& actor, Contents& contents) {
    allowKeys(actor, {"model", "height", "bones", "bends", "poses", "hands", "animations", "weapons", "presets"});
    if (!actor.has("model")) actor.fail("the actor has no \"model\"");
    Model rig = makeRig(contents.sources.model(actor["model"]), actor);
    // Must come before addModel(), which writes the clips into the package as they are at that
    // moment.
    trimClips(rig, actor);

    Node& model = root.add("model");
    const std::string clipPrefix = contents.addModel(rig, model);
    model.with("Animator", animator(actor, rig, clipPrefix));
    // Worked out once for both the body references and the handles, so that the two agree on how
    // the limbs bend.
    const auto bends = bendDirections(rig, actor["bends"]);
    Data directions = Data::list();
    for (Vector3 bend : bends) directions.add(toData(bend));
    model.with("FullBodyBipedIK", Data::map({{"references", bipedReferences(rig)}, {"bendDirections", directions}}));
    addHandles(model, rig, bends);
    addCameras(root, model, rig);
    root.with("QmActor", actorFields(actor, contents));
}

}  // namespace mavu::pack
