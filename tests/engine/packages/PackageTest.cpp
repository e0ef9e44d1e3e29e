#include "engine/packages/Package.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/ThreadPool.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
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

}  // namespace
}  // namespace mavu
