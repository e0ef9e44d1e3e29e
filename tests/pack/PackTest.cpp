/*
 * Packs small models built in code and opens the result again, to check that rigs, icons,
 * catalogues and materials survive the trip and that bad input is refused with a message naming
 * the fault. The usual path is: a model file and things.yaml are written to folder(), pack() turns
 * them into the bytes of a package, open() loads those on the workers, and the loaded object is
 * cloned and measured. Two bipeds and a flat triangle, which the cases alter, serve as models.
 * Where the glTF validator is installed, it checks the packed models too.
 */
#include "packer/Pack.h"
#include "packer/Rig.h"

#include "engine/animation/Animator.h"
#include "engine/animation/FullBodyBipedIK.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/ThreadPool.h"
#include "engine/packages/GltfWriter.h"
#include "engine/packages/Package.h"
#include "engine/packages/Zip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace mavu {
namespace {

// Where the skin's first vertex, bound to index.L, must lie after packing: in metres, and beyond
// the wrist at -0.75.
const Vector3 fingertip{-0.9f, 1.4f, 0};

/// A stick figure as another tool might export it: in centimetres, lying on its side below a scaled armature, in a T
/// pose with straight limbs, without chest or shoulders, with names and bone axes of its own. The numbers here are
/// those that it must have once packed.
Model foreignFigure() {
    Model model;
    const Quaternion lying = Quaternion::euler(90, 90, 0);
    // The scale works together with the factor 2 in add: a height of 0.95 becomes 1.9 below the
    // armature and 95 in the file's own units.
    model.nodes.push_back({.name = "Armature", .scale = Vector3::one * 50, .rotation = lying});
    // Places of the nodes in the armature's space, under the same index as model.nodes. The first
    // entry stands for the armature itself, so its turn and scale stay out of the sums below.
    std::vector<Joint> places{{}};
    const auto add = [&](std::string name, std::string_view parentName, Vector3 position) {
        const int parent = model.find(parentName);
        // The turn grows with the node's index, so neighbouring bones do not share axes.
        const Joint place{position * 2, Quaternion::euler(Vector3(37, 61, 83) * float(places.size()))};
        // Brings the place from the armature's space into the parent's: the difference of
        // positions is taken first, then turned by the inverse of the parent's rotation.
        const Quaternion back = places[parent].rotation.inverse();
        model.nodes.push_back({.name = name,
                               .parent = parent,
                               .position = back * (place.position - places[parent].position),
                               .rotation = back * place.rotation});
        places.push_back(place);
    };
    add("pelvis", "Armature", {0, 0.95f, 0});
    add("back", "pelvis", {0, 1.05f, 0});
    add("skull", "back", {0, 1.6f, 0});
    for (auto [side, x] : {std::pair<std::string, float>{".L", -1}, {".R", 1}}) {
        add("arm" + side, "back", {0.2f * x, 1.4f, 0});
        // This bone lies between upper arm and elbow and is not named in the description, so the
        // packer meets a link in the chain that it was not told of.
        add("twist" + side, "arm" + side, {0.35f * x, 1.4f, 0});
        add("elbow" + side, "twist" + side, {0.5f * x, 1.4f, 0});
        add("wrist" + side, "elbow" + side, {0.75f * x, 1.4f, 0});
        add("index" + side, "wrist" + side, {0.84f * x, 1.4f, 0.03f});
        add("pinky" + side, "wrist" + side, {0.84f * x, 1.4f, -0.03f});
        add("leg" + side, "pelvis", {0.1f * x, 0.9f, 0});
        add("knee" + side, "leg" + side, {0.1f * x, 0.5f, 0});
        add("ankle" + side, "knee" + side, {0.1f * x, 0.1f, 0});
    }

    Model::Surface& skin = model.surfaces.emplace_back();
    Model::Skin& joints = model.skins.emplace_back();
    for (auto [bone, vertex] : {std::pair{"index.L", fingertip}, {"skull", {0, 1.75f, 0}}, {"ankle.R", {0.1f, 0, 0}}}) {
        const Joint& place = places[model.find(bone)];
        skin.vertices.push_back(vertex * 2);
        // A weight refers to a position in the skin's joint list, not to a node index, so the size
        // must be read before the joint is added below.
        skin.weights.push_back({{uint16_t(joints.joints.size())}, {1}});
        joints.joints.push_back(model.find(bone));
        // The vertices are in the armature's space too, so the inverse of the bone's place there
        // is its bind pose.
        joints.bindPoses.push_back(Matrix4::trs(place.position, place.rotation).inverse());
    }
    skin.patches = {{{0, 1, 2}}};
    model.nodes.push_back({.name = "skin", .parent = 0, .surface = 0, .skin = 0});

    // It raises the left arm straight up.
    const int arm = model.find("arm.L");
    // A quarter turn about z takes the left arm from -x to +y. It is applied in the armature's
    // space and then brought into the frame of the parent bone, as the track holds a local
    // rotation.
    const Quaternion raised =
        places[model.find("back")].rotation.inverse() * Quaternion::euler(0, 0, -90) * places[arm].rotation;
    // A single key at time 0, so the clip is a held pose.
    model.clips.push_back({"hail", {{model.path(arm), AnimationTrack::Property::Rotation, {0}, {asVector(raised)}}}});
    return model;
}

const std::string figureDescription = R"(
templates:
  - name: guest
    actor:
      model: guest.glb
      bones: {Hips: pelvis, Spine: back, Head: skull, LeftIndex1: index.L, LeftPinky1: pinky.L,
              LeftUpperArm: arm.L, LeftForearm: elbow.L, LeftHand: wrist.L, LeftThigh: leg.L, LeftCalf: knee.L, LeftFoot: ankle.L,
              RightUpperArm: arm.R, RightForearm: elbow.R, RightHand: wrist.R, RightThigh: leg.R, RightCalf: knee.R, RightFoot: ankle.R}
      poses: [{Name: Hail, pose: hail}]
)";

/// Positions, normals and texture coordinates of a triangle, and four indices of which three are used.
Bytes triangleBuffer(const std::vector<float>& normals = {0, 0, 1, 0, 0, 1, 0, 0, 1}) {
    // Three points take 36 bytes, three normals 36, three texture coordinates 24 and four indices
    // of two bytes 8, which is 104 in all. The views in triangleFile repeat the offsets 0, 36, 72
    // and 96.
    std::vector<float> numbers{0, 0, 0, 1, 0, 0, 0, 1, 0};
    numbers.insert(numbers.end(), normals.begin(), normals.end());
    numbers.insert(numbers.end(), {0, 0, 1, 0, 0, 1});
    Bytes buffer(reinterpret_cast<const uint8_t*>(numbers.data()),
                 reinterpret_cast<const uint8_t*>(numbers.data() + numbers.size()));
    // glTF stores numbers with the low byte first. The unused fourth index fills the buffer up to
    // a multiple of four, and lets a case raise the count to 4 without leaving the buffer.
    for (uint16_t index : {0, 1, 2, 0}) buffer.insert(buffer.end(), {uint8_t(index), uint8_t(index >> 8)});
    return buffer;
}

/// A glTF file of text that draws the triangle in "plate.bin". The cases below break it in one place each.
nlohmann::json triangleFile() {
    const auto view = [](int offset, int length) {
        return nlohmann::json{{"buffer", 0}, {"byteOffset", offset}, {"byteLength", length}};
    };
    const auto accessor = [](int view, int type, const char* shape) {
        return nlohmann::json{{"bufferView", view}, {"componentType", type}, {"count", 3}, {"type", shape}};
    };
    // glTF demands bounds for positions; the other accessors may go without.
    nlohmann::json positions = accessor(0, 5126, "VEC3");
    positions["min"] = {0, 0, 0};
    positions["max"] = {1, 1, 0};
    return {
        {"asset", {{"version", "2.0"}}},
        {"buffers", {{{"byteLength", triangleBuffer().size()}, {"uri", "plate.bin"}}}},
        {"bufferViews", {view(0, 36), view(36, 36), view(72, 24), view(96, 8)}},
        {"accessors", {positions, accessor(1, 5126, "VEC3"), accessor(2, 5126, "VEC2"), accessor(3, 5123, "SCALAR")}},
        {"meshes",
         {{{"name", "plate"},
           {"primitives", {{{"attributes", {{"POSITION", 0}, {"NORMAL", 1}, {"TEXCOORD_0", 2}}}, {"indices", 3}}}}}}},
        {"nodes", {{{"name", "plate"}, {"mesh", 0}}}},
        {"scenes", {{{"nodes", {0}}}}},
        {"scene", 0}};
}

class Packer : public EngineTest {
protected:
    Packer() { Files::writeBytes(folder() + "/guest.glb", writeGltf(foreignFigure())); }

    Bytes pack(const std::string& description) {
        // The file's name becomes the name of the package, which is why asset paths in the tests
        // contain "things".
        Files::writeText(folder() + "/things.yaml", description);
        pack::Sources sources({});
        return pack::pack(folder() + "/things.yaml", sources);
    }

    Ref<Package> load(const std::string& description) { return open(pack(description)); }

    Ref<Package> open(Bytes package) {
        PackageRequest request = PackageRequest::fromBytes(std::move(package));
        ThreadPool::drainAll();
        EXPECT_EQ(request.progress(), 1);
        return request.package();
    }
};

TEST_F(Packer, AnyExportersFigureStandsAnimatesAndSolves) {
    const Ref<SceneObject> actor = load(figureDescription)->loadAll().at(0).as<SceneObject>()->clone();
    const Ref<FullBodyBipedIK> ik = actor->find<FullBodyBipedIK>("model");
    const auto skinnedTip = [&] { return actor->find<SkinnedMeshRenderer>("model/skin")->posedMesh()->vertices()[0]; };
    step();
    EXPECT_CLOSE(skinnedTip(), fingertip, 1e-3f);
    // The wrist's place in metres, and next to it a world scale of one, show that the armature's
    // scale was worked into the bones and not passed on to them.
    EXPECT_CLOSE(ik->references.leftHand->position(), Vector3(-0.75f, 1.4f, 0), 1e-3f);
    EXPECT_CLOSE(ik->references.leftHand->worldScale(), Vector3::one, 1e-6f);
    // A limit of 0.86 lets the x axis stray about 30 degrees from z.
    EXPECT_GT(std::abs(ik->references.leftHand->find("LeftIndex1")->right().z), 0.86f) << "x is the finger's hinge";
    // The limbs are straight and give no hint of a bend, so the goals go to set places: 0.3 behind
    // the elbow and 0.4 in front of the knee.
    EXPECT_CLOSE(actor->find("model/ik/IK LeftElbow")->position(), Vector3(-0.5f, 1.4f, -0.3f), 1e-3f);
    EXPECT_CLOSE(actor->find("model/ik/IK RightKnee")->position(), Vector3(0.1f, 0.5f, 0.4f), 1e-3f);

    actor->find<Animator>("model")->crossFade("hail");
    step();
    // The shoulder is at (-0.2, 1.4) and the tip 0.7 away from it, so raising the arm puts the tip
    // at 1.4 + 0.7 = 2.1.
    EXPECT_CLOSE(skinnedTip(), Vector3(-0.2f, 2.1f, 0), 1e-3f);

    const Ref<Transform> target = actor->find("model/ik/IK RightHand");
    ik->effector(Effector::RightHand) = {target, 1, 1};
    // Scaling and turning the whole actor shows whether the solver copes with a figure away from
    // its rest frame. The target lies 0.33 from the shoulder before scaling, well within the arm's
    // 0.55.
    actor->transform()->setLocalScale(Vector3::one * 3);
    actor->transform()->setEulerAngles({20, 70, 0});
    target->setLocalPosition({0.3f, 1.3f, 0.3f});
    step();
    EXPECT_CLOSE(ik->references.rightHand->position(), target->position(), 1e-3f);
}

TEST_F(Packer, ObjectsComeWithIconsCatalogueAndMaterials) {
    Folders::create(folder() + "/icons");
    Files::writeBytes(folder() + "/icons/doll.jpg", encodeJpeg(Bitmap(8, 4)));
    // The tag here loses to the one beside include, as Toys in the catalogue below confirms.
    Files::writeText(folder() + "/doll.yaml", "{name: doll, title: Doll, tag: Wrong, model: guest.glb}");
    const std::string description = R"(
objects: [{include: doll.yaml, tag: Toys, attach: {skull: {components: {MeshRenderer: {material: felt}}}}}]
materials: {felt: {_Color: [1, 0, 0, 1], _MainTex: doll}}
)";
    const Ref<Package> package = load(description);
    EXPECT_EQ(package->load<TextAsset>("info")->text,
              R"({"assetInfos":[{"name":"Doll","tag":"Toys","assetBundleName":"things","prefab":"doll"}]})");
    // Paths are matched without regard to case, but a mere part of a name, such as "oll", finds
    // nothing.
    const Ref<Sprite> icon = package->load<Sprite>("Assets/mavu/objects/_ab/things/DOLL.jpg");
    EXPECT_EQ(icon->rect().size(), Vector2(8, 4));
    EXPECT_EQ(package->load<Sprite>("oll"), nullptr);

    const Ref<SceneObject> doll = package->load<SceneObject>("assets/mavu/objects/_ab/things/doll.prefab");
    EXPECT_EQ(doll->name(), "doll");
    EXPECT_EQ(doll->find<Animator>("model")->layers.at(0).states.at(0).name, "hail");
    const Ref<Material> felt = doll->getInChildren<MeshRenderer>()->sharedMaterial();
    EXPECT_EQ(felt->color(), Color::red);
    // The icon and the material name the same picture, so they must share one texture and not hold
    // two.
    EXPECT_EQ(felt->mainTexture(), icon->texture());

    package->unload(true);
    // unload(true) takes the loaded objects along, whereas unload(false) below leaves the entry
    // alive.
    EXPECT_TRUE(package.destroyed() && icon.destroyed() && doll.destroyed() && felt.destroyed());

    // The description ends with a line break, so the added key stands on a line of its own at the
    // top level.
    const Ref<Package> byNames = load(description + "catalogue: names");
    const Ref<TextAsset> entry = byNames->load<TextAsset>("doll;Doll;Toys");
    EXPECT_FALSE(byNames->contains("info.txt"));
    byNames->unload(false);
    EXPECT_TRUE(entry);
}

TEST_F(Packer, BadDescriptionsNameThePlaceAndTheFault) {
    Files::writeText(folder() + "/far.gltf",
                     R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":4,"uri":"../secret"}]})");
    // A case replaces one piece of figureDescription. That piece must occur there, or the
    // description stays good and the test fails because nothing is thrown.
    const std::array<std::string, 3> cases[] = {
        {"Head: skull, ", "", "no bone \"Head\""},
        {"Head: skull", "Head: scull", "things.yaml:6: the model has no bone \"scull\""},
        {"Head: skull", "Haed: skull", "the biped has no bone \"Haed\""},
        {"LeftCalf: knee.L", "LeftCalf: knee.R", "does not lie below"},
        {"pose: hail", "pose: bow", "things.yaml:9: the model has no animation \"bow\""},
        {"poses:", "posses:", "unknown key \"posses\""},
        {"poses:", "weapons: [axe]\n      poses:", "no node \"axe\""},
        {"guest.glb", "ghost.glb", "no file \"ghost.glb\""},
        {"guest.glb", "far.gltf", "leaves the model's folder"},
        {"name: guest", "name: ../guest", "cannot be a name"},
        {"templates:", "include: things.yaml\ntemplates:", "circle"},
    };
    for (const auto& [from, to, reason] : cases) {
        const std::string description = replaceAll(figureDescription, from, to);
        EXPECT_THAT([&] { pack(description); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
    }
}

/// The validator's count of errors in a file, with a line for each; nothing when it is not installed.
std::optional<std::string> validate(const std::string& folder, ByteView glb) {
    if (!Files::exists(MAVU_VALIDATOR "/package.json")) return std::nullopt;
    const std::string path = folder + "/checked.glb", report = folder + "/report.txt";
    Files::writeBytes(path, Bytes(glb.begin(), glb.end()));
    const std::string command =
        concat("node '", MAVU_VALIDATE, "' '", MAVU_VALIDATOR, "' '", path, "' > '", report, "'");
    // This text does not begin with "0" and a line break, so expectValid treats a validator that
    // fails to run as an error and not as absent.
    if (std::system(command.c_str()) != 0) return "the validator did not run";
    return Files::readText(report);
}

constexpr std::string_view noValidator =
    "the glTF validator is not installed: scripts/install-validator.sh could not bring it from npm";

/// Checks every model that a package holds.
void expectValid(const std::string& folder, const Bytes& package, std::string_view what, bool& validated) {
    for (const auto& [path, bytes] : readZip(package)) {
        if (!path.starts_with("models/")) continue;
        const std::optional<std::string> report = validate(folder, bytes);
        // Set anew by each model; a package without models leaves the caller's value as it is.
        validated = report.has_value();
        if (report) EXPECT_TRUE(report->starts_with("0\n")) << what << " " << path << ": " << *report;
    }
}

TEST_F(Packer, AModelIsPackedValidMendedOrRefusedInOneLine) {
    using Change = std::function<void(nlohmann::json&)>;
    // The return type is spelled out because a deduced one would be a copy, and changes to it
    // would not reach the file.
    const auto primitive = [](nlohmann::json& file) -> nlohmann::json& { return file["meshes"][0]["primitives"][0]; };
    const auto mode = [&](int mode) { return Change([=](nlohmann::json& file) { primitive(file)["mode"] = mode; }); };
    const auto addLines = [&](nlohmann::json& file) {
        // A copy, taken before the push below, which can move the array's elements and leave a
        // reference dangling.
        nlohmann::json lines = primitive(file);
        lines["mode"] = 1;
        file["meshes"][0]["primitives"].push_back(lines);
        file["meshes"].push_back({{"name", "wire"}, {"primitives", {lines}}});
        file["nodes"].push_back({{"name", "wire"}, {"mesh", 1}});
        file["scenes"][0]["nodes"].push_back(1);
    };
    const std::vector<float> noNormals(9, 0.f);
    // One change to the triangle file and what must come of it. An empty list of normals stands
    // for the proper ones of triangleBuffer.
    struct Case {
        const char* name;
        Change change;
        std::vector<float> normals;
        const char* refusal;  ///< Or null where it packs.
        const char* warning;  ///< Where it packs; may be null.
    };
    const Case cases[] = {
        {"whole", {}, {}, nullptr, nullptr},
        {"points", mode(0), {}, "it has nothing to draw", nullptr},
        {"lines", mode(1), {}, "it has nothing to draw", nullptr},
        {"a line loop", mode(2), {}, "it has nothing to draw", nullptr},
        {"a line strip", mode(3), {}, "it has nothing to draw", nullptr},
        {"lines beside triangles",
         addLines,
         {},
         nullptr,
         "of points or lines, or without positions, which cannot be drawn"},
        {"no primitives",
         [](auto& file) { file["meshes"][0]["primitives"] = nlohmann::json::array(); },
         {},
         "it has nothing to draw",
         nullptr},
        {"no nodes",
         [](auto& file) { file.erase("nodes"), file["scenes"][0].erase("nodes"); },
         {},
         "it has nothing to draw",
         nullptr},
        {"normals of no length", {}, noNormals, nullptr, "normals of no length"},
        {"flat normals",
         [](auto& file) { file["accessors"][1]["type"] = "VEC2"; },
         {},
         "NORMAL of mesh 0: a VEC2 where a VEC3 belongs",
         nullptr},
        {"indices that are floats",
         [](auto& file) { file["accessors"][3]["componentType"] = 5126; },
         {},
         "the indices of mesh 0: numbers of the wrong kind",
         nullptr},
        {"four corners",
         [](auto& file) { file["accessors"][3]["count"] = 4; },
         {},
         "mesh 0 has 4 corners, which make no whole triangles",
         nullptr},
        {"texture coordinates counted in bytes",
         [](auto& file) { file["accessors"][2]["componentType"] = 5121; },
         {},
         "TEXCOORD_0 of mesh 0: numbers of the wrong kind",
         nullptr},
        {"compressed",
         [&](auto& file) {
             file["extensionsRequired"] = file["extensionsUsed"] = {"KHR_draco_mesh_compression"};
             file["accessors"][0].erase("bufferView");
         },
         {},
         "it needs the extension KHR_draco_mesh_compression",
         nullptr},
    };
    bool validated = false;
    for (const auto& [name, change, normals, refusal, warning] : cases) {
        SCOPED_TRACE(name);
        nlohmann::json file = triangleFile();
        if (change) change(file);
        Files::writeText(folder() + "/plate.gltf", file.dump());
        Files::writeBytes(folder() + "/plate.bin", normals.empty() ? triangleBuffer() : triangleBuffer(normals));
        const std::string description = "objects: [{name: plate, model: plate.gltf}]";
        if (refusal) {
            EXPECT_THAT([&] { pack(description); },
                        testing::ThrowsMessage<DataError>(
                            testing::AllOf(testing::HasSubstr(refusal), testing::Not(testing::HasSubstr("\n")))));
            continue;
        }
        // Drops what came before, since the check for leftover warnings below must concern this
        // packing alone.
        warnings.clear();
        const Bytes package = pack(description);
        // The expected warning is taken out first; whatever then remains is one too many.
        if (warning) EXPECT_GT(takeWarnings(warning), 0);
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        expectValid(folder(), package, name, validated);

        const Ref<SceneObject> plate =
            open(package)->load<SceneObject>("assets/mavu/objects/_ab/things/plate.prefab")->clone();
        takeWarnings("unknown component QmObject");
        const Ref<Mesh> mesh = plate->find<MeshFilter>("model/plate")->sharedMesh();
        ASSERT_TRUE(mesh);
        // Neither the unused fourth index nor the lines may add a vertex.
        EXPECT_EQ(mesh->vertices().size(), 3u);
        // The corners run from the origin to x and then to y, so the triangle faces +z. Normals of
        // no length must have been replaced by that direction.
        for (Vector3 normal : mesh->normals()) EXPECT_CLOSE(normal, Vector3(0, 0, 1), 1e-5f);
    }
    // Skips at the end and not at the start, so the checks that need no validator run in any case.
    if (!validated) GTEST_SKIP() << noValidator;
}

/// An upright figure in a T pose whose rest pose bends its joints by a few millimetres, as a rigger's hand leaves them:
/// both knees forward and out, the left elbow back and up, the right elbow back and up a little more.
Model bentFigure() {
    Model model;
    const auto add = [&](std::string name, std::string_view parent, Vector3 at, Vector3 parentAt) {
        // The nodes have no rotation, so the difference of world positions is the local position.
        model.nodes.push_back({.name = std::move(name), .parent = model.find(parent), .position = at - parentAt});
    };
    const Vector3 hips{0, 0.95f, 0}, spine{0, 1.05f, 0};
    add("Hips", "", hips, {});
    add("Spine", "Hips", spine, hips);
    add("Head", "Spine", {0, 1.6f, 0}, spine);
    for (const auto& [side, x] : {std::pair<std::string, float>{"Left", -1}, {"Right", 1}}) {
        // Off the straight line from shoulder to hand, the left elbow is 4.5 mm up and the right
        // 5.5 mm, both 3 mm back. A bend read from the rest pose would point more up than back,
        // and differ between the sides.
        const Vector3 shoulder{0.2f * x, 1.4f, 0}, elbow{0.5f * x, side == "Left" ? 1.4045f : 1.4055f, -0.003f};
        // The knee is 3 mm out and 5 mm forward, a direction about 31 degrees off straight ahead.
        const Vector3 thigh{0.1f * x, 0.9f, 0}, knee{0.103f * x, 0.5f, 0.005f};
        add(side + "UpperArm", "Spine", shoulder, spine);
        add(side + "Forearm", side + "UpperArm", elbow, shoulder);
        add(side + "Hand", side + "Forearm", {0.75f * x, 1.4f, 0}, elbow);
        add(side + "Thigh", "Hips", thigh, hips);
        add(side + "Calf", side + "Thigh", knee, thigh);
        add(side + "Foot", side + "Calf", {0.1f * x, 0.1f, 0}, knee);
    }
    const std::vector<Matrix4> world = pack::placements(model.nodes);
    Model::Surface& skin = model.surfaces.emplace_back();
    Model::Skin& joints = model.skins.emplace_back();
    for (const char* bone : {"Head", "LeftFoot", "RightFoot"}) {
        skin.vertices.push_back(world[model.find(bone)][3].xyz());
        skin.weights.push_back({{uint16_t(joints.joints.size())}, {1}});
        joints.joints.push_back(model.find(bone));
        joints.bindPoses.push_back(world[model.find(bone)].inverse());
    }
    skin.patches = {{{0, 1, 2}}};
    model.nodes.push_back({.name = "skin", .surface = 0, .skin = 0});
    return model;
}

Vector3 mirrored(Vector3 v) { return {-v.x, v.y, v.z}; }

TEST_F(Packer, KneesFoldForwardAndElbowsBackOnBothSidesAlikeWhateverTheRestPoseHints) {
    Files::writeBytes(folder() + "/bent.glb", writeGltf(bentFigure()));
    // No bones are listed here: the nodes already carry the packer's own bone names.
    const std::string description = "templates: [{name: bent, actor: {model: bent.glb}}]";
    const Bytes package = pack(description);
    bool validated = false;
    expectValid(folder(), package, "the figure", validated);

    const Ref<SceneObject> actor = open(package)->loadAll().at(0).as<SceneObject>()->clone();
    const Ref<FullBodyBipedIK> ik = actor->find<FullBodyBipedIK>("model");
    const auto ikNode = [&](const std::string& path) { return actor->find("model/ik/" + path)->transform(); };
    ik->effector(Effector::Body) = {ikNode("IK Body"), 1, 1};
    for (const std::string side : {"Left", "Right"}) {
        // Arms come before legs in these numberings, and left before right: 0 and 1 are the arms,
        // 2 and 3 the legs.
        const int left = side == "Left" ? 0 : 1;
        ik->effector(Effector(rootEffector(left))) = {ikNode("IK Body/IK " + side + "Shoulder"), 1, 0};
        ik->effector(Effector(rootEffector(2 + left))) = {ikNode("IK Body/IK Thigh/IK " + side + "Thigh"), 1, 0};
        ik->effector(Effector(endEffector(left))) = {ikNode("IK " + side + "Hand"), 1, 0};
        ik->effector(Effector(endEffector(2 + left))) = {ikNode("IK " + side + "Foot"), 1, 0};
        ik->bendConstraint(LimbChain(left)) = {ikNode("IK " + side + "Elbow"), 1};
        ik->bendConstraint(LimbChain(2 + left)) = {ikNode("IK " + side + "Knee"), 1};
    }
    step();

    // Where a bend goal stands off its limb, as seen from the limb's first joint.
    const auto across = [&](LimbChain chain) {
        const auto bones = ik->chain(chain);
        const Vector3 along = bones[1]->position() - bones[0]->position();
        // Removes the part that runs along the upper bone, as it says nothing about the direction
        // of the bend.
        return projectOnPlane(ik->bendConstraint(chain).bendGoal->position() - bones[0]->position(), along)
            .normalized();
    };
    // The tolerance of 0.02 is about one degree, far less than the slant of the joints in the rest
    // pose.
    EXPECT_CLOSE(across(LimbChain::LeftLeg), Vector3::forward, 0.02f);
    EXPECT_CLOSE(across(LimbChain::RightLeg), Vector3::forward, 0.02f);
    EXPECT_CLOSE(across(LimbChain::LeftArm), Vector3::back, 0.02f);
    EXPECT_CLOSE(across(LimbChain::RightArm), Vector3::back, 0.02f);

    // A foot drawn up and a hand drawn back to the shoulder, on both sides alike.
    for (const std::string side : {"Left", "Right"}) {
        const float x = side == "Left" ? -1 : 1;
        // The foot ends 0.46 from the top of a leg 0.8 long, and the hand 0.19 from the shoulder
        // of an arm 0.55 long, so the limbs have to fold.
        ikNode("IK " + side + "Foot")->setPosition({0.1f * x, 0.45f, 0.1f});
        ikNode("IK " + side + "Hand")->setPosition({0.35f * x, 1.3f, 0.05f});
    }
    step();
    const auto at = [&](LimbChain chain) { return ik->chain(chain)[1]->position(); };
    // How far the elbow or knee stands out of the plane of the line between the limb's ends and the figure's
    // forward direction, and how far it stands forward of that line.
    const auto bend = [&](LimbChain chain) {
        const auto bones = ik->chain(chain);
        const Vector3 line = bones[2]->position() - bones[0]->position();
        const Vector3 out = projectOnPlane(bones[1]->position() - bones[0]->position(), line).normalized();
        // The vector out has length 1, so x is the sine of the angle by which the limb folds
        // sideways; the limit of 0.1 below is just under 6 degrees.
        return Vector2(dot(out, cross(line, Vector3::forward).normalized()), dot(out, Vector3::forward));
    };
    EXPECT_CLOSE(ik->references.leftFoot->position(), Vector3(-0.1f, 0.45f, 0.1f), 1e-3f);
    EXPECT_CLOSE(ik->references.rightHand->position(), Vector3(0.35f, 1.3f, 0.05f), 1e-3f);
    for (int i = 0; i < limbCount; ++i) {
        const Vector2 sidewaysAndForward = bend(LimbChain(i));
        EXPECT_LT(std::abs(sidewaysAndForward.x), 0.1f) << i << ": it folds straight";
        // Arms fold the other way, so their sign is turned and one bound serves for both.
        EXPECT_GT(sidewaysAndForward.y * (isArm(i) ? -1 : 1), 0.9f) << i << ": knees forward, elbows back";
    }
    // The difference between the two elbows in the rest pose must not show here; half a centimetre
    // is allowed.
    EXPECT_CLOSE(at(LimbChain::LeftLeg), mirrored(at(LimbChain::RightLeg)), 0.005f);
    EXPECT_CLOSE(at(LimbChain::LeftArm), mirrored(at(LimbChain::RightArm)), 0.005f);

    // Where a rig is unusual its author says so, for one side or both.
    const Ref<SceneObject> told =
        open(pack(replaceAll(description, "bent.glb", "bent.glb, bends: {LeftKnee: [-1, 0, 1]}")))
            ->loadAll()
            .at(0)
            .as<SceneObject>()
            ->clone();
    const auto goal = [&](const std::string& name) {
        return told->find("model/ik/IK " + name)->transform()->position();
    };
    const Ref<FullBodyBipedIK> toldIk = told->find<FullBodyBipedIK>("model");
    const Vector3 leftKnee = toldIk->references.leftCalf->position(),
                  rightKnee = toldIk->references.rightCalf->position();
    // The description gives LeftKnee alone, as (-1, 0, 1); the right knee must follow as its
    // mirror image, (1, 0, 1). Height is left out of the comparison.
    EXPECT_CLOSE(projectOnPlane(goal("LeftKnee") - leftKnee, Vector3::up).normalized(), Vector3(-1, 0, 1).normalized(),
                 0.02f);
    EXPECT_CLOSE(projectOnPlane(goal("RightKnee") - rightKnee, Vector3::up).normalized(), Vector3(1, 0, 1).normalized(),
                 0.02f);
    if (!validated) GTEST_SKIP() << noValidator;
}

}  // namespace
}  // namespace mavu
