#include "engine/packages/Package.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/ThreadPool.h"
#include "engine/packages/GltfWriter.h"
#include "engine/packages/PackageContent.h"
#include "engine/render/Rendering.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/pipeline/MeshCache.h"
#include "support/EngineTest.h"
#include "support/TestPackage.h"

namespace mavu {
namespace {

using PackageTemplates = EngineTest;

TEST_F(PackageTemplates, LeaveOutClassesTheProgramLacksAndSayWhichUnlessTold) {
    const std::string path = folder() + "/newer.mavu";
    writePackage(path, {{"figure.prefab", "Template", R"({"name":"figure","Gadget":{"speed":2},"children":[
        {"name":"arm","Transform":{"localPosition":[1,0,0]},"Gadget":{},"Gizmo#2":{}}]})"}});
    for (const bool warns : {true, false}) {
        const Ref<Package> package = Package::loadFromFile(path);
        package->warnsOfMissingClasses = warns;
        const Ref<SceneObject> figure = package->load<SceneObject>("figure");
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->find("arm")->localPosition(), Vector3(1, 0, 0));
        EXPECT_EQ(takeWarnings("unknown component Gadget in figure.prefab"), warns ? 1 : 0);
        EXPECT_EQ(takeWarnings("unknown component Gizmo in figure.prefab"), warns ? 1 : 0);
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        package->unload(true);
    }
}

/// Each template is built in a frame of its own, but a frame with nothing made in it yet need not be waited for: a
/// figure that comes first is made in the first step.
TEST_F(PackageTemplates, AreMadeEachInAFrameOfItsOwnWithoutAnEmptyOneFirst) {
    const TestAsset figure{"figure.prefab", "Template", R"({"name":"figure"})"};
    const TestAsset prop{"prop.prefab", "Template", R"({"name":"prop"})"};
    const TestAsset picture = pictureAsset("a.png", Bitmap(2, 2));
    struct Case {
        std::vector<TestAsset> assets;
        std::vector<float> yielded;
    };
    for (const auto& [assets, yielded] : std::vector<Case>{{{figure}, {}},
                                                           {{figure, prop}, {0.5f}},
                                                           {{picture, figure}, {0.5f}},
                                                           {{figure, picture, prop}, {2 / 3.f}}}) {
        SCOPED_TRACE(assets.size());
        const Ref<Package> package = Package::loadFromFile(writePackage(folder() + "/steps.mavu", assets));
        const Routine loading = package->loadAllE();
        std::vector<float> values;
        while (loading.step()) values.push_back(loading.value().valueOr(-1.f));
        EXPECT_EQ(values, yielded);
        package->unload(true);
    }
}

using PackagePictures = EngineTest;

/// The package hands a decoded picture over to the texture made of it and keeps only the file, from which a texture
/// made again, after the first was destroyed, is decoded.
TEST_F(PackagePictures, AreHandedToTheirTexturesAndDecodedAgainForASecond) {
    Bitmap picture(6, 4);
    for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = uint8_t(i * 29 + 5);
    const Ref<Package> package = Package::loadFromFile(writePicturePackage(folder() + "/pictures.mavu", picture));
    EXPECT_EQ(package->waitingBytes(), picture.pixels.size());

    const Ref<Texture2D> first = package->load<Texture2D>("a");
    EXPECT_EQ(package->waitingBytes(), 0u);
    EXPECT_EQ(first->bitmap(), picture);
    EXPECT_EQ(package->load<Texture2D>("a"), first);

    first->destroyNow();
    const Ref<Texture2D> second = package->load<Texture2D>("a");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->bitmap(), picture);
    Texture2D::packAll();
    EXPECT_TRUE(second->packed());
    EXPECT_EQ(second->bitmap(), picture);
    package->unload(true);
}

/// The figure's meshes and clips take over the shapes and keys that they are made of. As each is made only once, a
/// template that is made again after its mesh was destroyed fails and says why, and gets no empty mesh.
TEST_F(PackagePictures, ShapesAndKeysGoOverToTheMeshesAndClipsMadeOfThem) {
    const Ref<Package> package = Package::loadFromFile(Resources::locate("packages/ch_001.mavu").value());
    package->warnsOfMissingClasses = false;
    EXPECT_GT(package->waitingBytes(), 1u << 20);
    const auto figure = package->loadAll().at(0).as<SceneObject>();
    EXPECT_EQ(package->waitingBytes(), 0u);
    const Ref<Mesh> body = figure->getInChildren<SkinnedMeshRenderer>(Inactive::Include)->sharedMesh();
    EXPECT_GT(body->vertexCount(), 1000);
    EXPECT_EQ(body->boneWeights().size(), body->vertices().size());

    body->destroyNow();
    figure->destroyNow();
    EXPECT_TRUE(package->loadAll().empty());
    EXPECT_EQ(takeErrors("again: it was destroyed"), 1);
    EXPECT_EQ(takeErrors("cannot load templates/ch_001_rig.prefab"), 1);
    package->unload(true);
}

using PreparedPackages = EngineTest;

/// A file made ready ahead serves the next request only if that is for the very same bytes: a package that was
/// replaced, or another one asked for first, is decoded afresh, and the work done ahead is dropped.
TEST_F(PreparedPackages, ServeOnlyARequestForTheSameBytes) {
    const auto write = [&](const std::string& name) {
        const std::string path = folder() + "/" + name + ".mavu";
        writePackage(path, {{name + ".prefab", "Template", concat(R"({"name":")", name, R"("})")}});
        return path;
    };
    const std::string a = write("a"), b = write("b"), missing = folder() + "/none.mavu";
    const std::string broken = folder() + "/broken.mavu";
    Files::writeText(broken, "not a package");
    const auto firstName = [](PackageRequest request) {
        ThreadPool::drainAll();
        const Ref<Package> package = request.package();
        return package ? package->loadAll().at(0)->name() : "none";
    };

    struct Case {
        std::string prepared, asked, expected;
    };
    for (const auto& [prepared, asked, expected] :
         std::vector<Case>{{a, a, "a"}, {a, b, "b"}, {missing, a, "a"}, {broken, broken, "none"}, {broken, a, "a"}}) {
        SCOPED_TRACE(prepared + " for " + asked);
        PackageRequest::prepare(prepared);
        EXPECT_EQ(firstName(PackageRequest::fromBytes(Files::readBytes(asked))), expected);
        // The next one decodes for itself.
        EXPECT_EQ(firstName(PackageRequest::fromBytes(Files::readBytes(b))), "b");
    }
    EXPECT_EQ(takeWarnings("cannot load the package"), 1);

    // Ready before it is asked for, it takes no frame.
    PackageRequest::prepare(a);
    ThreadPool::drainAll();
    PackageRequest request = PackageRequest::fromBytes(Files::readBytes(a));
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(firstName(request), "a");
}

using PackageModels = EngineTest;

/// A flat sheet of 40 x 40 squares that one bone bends: flat and rigid, it thins well.
Model bentSheet() {
    Model model;
    Model::Surface& sheet = model.surfaces.emplace_back();
    constexpr int side = 41;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            sheet.vertices.push_back({x * 0.01f, y * 0.01f, 0});
            sheet.weights.push_back({{0, 0, 0, 0}, {1, 0, 0, 0}});
        }
    auto& indices = sheet.patches.emplace_back().indices;
    for (int y = 0; y + 1 < side; ++y)
        for (int x = 0; x + 1 < side; ++x) {
            const int a = y * side + x, b = a + 1, c = a + side, d = c + 1;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    model.nodes.push_back({.name = "sheet", .surface = 0, .skin = 0});
    model.skins.push_back({.joints = {0}, .bindPoses = {Matrix4()}});
    return model;
}

/// Thinning the figure for its shadow would cost the first frame that shows it; the worker that reads the package
/// does it, with the same outcome, and copies of the mesh, such as the posed one, keep it until their indices change.
TEST_F(PackageModels, ALargeMeshComesThinnedForItsShadowAhead) {
    const auto bytesOf = [](const std::string& text) { return Bytes(text.begin(), text.end()); };
    ZipEntries entries;
    entries["sheet.glb"] = writeGltf(bentSheet());
    entries["sheet.prefab"] = bytesOf(R"({"name":"sheet","SkinnedMeshRenderer":{"mesh":"sheet.glb#sheet"}})");
    entries[std::string(PackageContent::indexPath)] = bytesOf(
        R"({"format":1,"name":"test","models":["sheet.glb"],"assets":[{"path":"sheet.prefab","kind":"Template"}]})");
    const std::string path = folder() + "/sheet.mavu";
    Files::writeBytes(path, writeZip(entries));

    const Ref<Package> package = Package::loadFromFile(path);
    ASSERT_TRUE(package);
    const Ref<SceneObject> sheet = package->load<SceneObject>("sheet");
    ASSERT_TRUE(sheet);
    const auto renderer = sheet->get<SkinnedMeshRenderer>();
    const Ref<Mesh> mesh = renderer->sharedMesh();
    ASSERT_TRUE(mesh && mesh->shadowTriangles());
    EXPECT_EQ(*mesh->shadowTriangles(), thinnedForShadows(mesh->vertices(), mesh->triangles(), mesh->boneWeights()));
    EXPECT_LT(mesh->shadowTriangles()->size(), mesh->triangles().size() / 4);

    const uint64_t before = Rendering::statistics().shadowThinnings;
    const Mesh& posed = *renderer->posedMesh();
    EXPECT_EQ(posed.cache().coarse(posed).triangles().size(), mesh->shadowTriangles()->size());
    EXPECT_EQ(Rendering::statistics().shadowThinnings, before);

    const Ref<Mesh> changed = mesh->copy();
    changed->setTriangles(std::vector<int>(mesh->triangles().begin() + 6, mesh->triangles().end()));
    EXPECT_FALSE(changed->shadowTriangles());
    changed->cache().coarse(*changed);
    EXPECT_EQ(Rendering::statistics().shadowThinnings, before + 1);
    mavu::destroyNow(changed);
    package->unload(true);
}

}  // namespace
}  // namespace mavu
