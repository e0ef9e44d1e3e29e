#include "engine/packages/Package.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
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

}  // namespace
}  // namespace mavu
