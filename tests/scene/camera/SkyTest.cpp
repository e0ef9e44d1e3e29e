/*
 * Takes the sky of the running application through three situations: skies chosen one after
 * another, a JSON record loaded and saved, and an archive reopened after a restart. The fixture
 * opens a scene first, and choose() puts a sky object under the object root. Results are read from
 * the global render settings, from the record's own JSON or from the rendered screen.
 */
#include "application/AppTest.h"
#include "engine/core/SceneData.h"
#include "engine/render/RenderSettings.h"
#include "foundation/NodusEx.h"
#include "scene/archive/QmArchive.h"
#include "scene/camera/QmCamera.h"
#include "scene/sky/QmSky.h"
#include "scene/sky/QmSkyObject.h"

namespace mavu {
namespace {

class SkyTest : public AppTest {
protected:
    SkyTest() { open(); }

    static Ref<Material> skybox() { return RenderSettings::current().skybox; }
    // The steps give the new object time to take effect or remove itself, so the returned
    // reference may already be dead; callers test it for that.
    static Ref<QmSkyObject> choose(const std::string& name) {
        const auto yaml = concat("{name: ", name, "(Clone), QmSkyObject: {skyMaterial: {shader: panorama}}, ",
                                 "children: [{name: model}]}");
        const auto chosen = SceneData::parse(yaml, {.parent = root()->objectRoot()})->get<QmSkyObject>();
        step(3);
        return chosen;
    }
};

TEST_F(SkyTest, ADownloadedSkyReplacesAnotherAndGoesWhenChosenAgainOrDeleted) {
    const Ref<Material> own = skybox();
    QmSky::singleton()->setBackgroundColor(Color::red);

    const auto dawn = choose("dawn"), dusk = choose("dusk");
    EXPECT_FALSE(dawn);
    EXPECT_EQ(skybox(), dusk->skyMaterial);
    // Choosing dusk while dusk is showing works as a switch-off: the newcomer and the one in place
    // both go, and the scene's own skybox returns.
    EXPECT_FALSE(choose("dusk") || dusk);
    EXPECT_EQ(skybox(), own);

    NodusEx::destroyGO(choose("dawn"));
    step();
    EXPECT_EQ(skybox(), own);
    EXPECT_EQ(QmSky::singleton()->backgroundColor(), Color::red);
}

TEST_F(SkyTest, TheRecordBringsBackAllButTheAmbientIntensity) {
    const auto sky = QmSky::singleton();
    const auto record = sky->get<QmSkyArchive>();
    const std::string plain = record->saveJson();
    const std::string night =
        R"({"localPosition":{"x":0,"y":0,"z":0},"localRotation":{"x":0,"y":0,"z":0,"w":1},)"
        R"("localScale":{"x":1,"y":1,"z":1},"mavuSky":false,"backgroundColor":{"r":0.5,"g":0,"b":1,"a":1},)"
        R"("ambientLight":{"r":0,"g":0.25,"b":0,"a":1},"skyEnabled":true,"skyIsPlay":true,"skyTime":22.5,)"
        R"("skyClouds":true,"skyAtmosphere":false,"skySSSMC":true})";
    // The record has no field for the intensity, so this 3 cannot come back: loading leaves it at
    // 1.
    RenderSettings::current().ambientIntensity = 3;
    record->loadJson(night);
    EXPECT_EQ(Data::parseJson(record->saveJson()).json(), Data::parseJson(night).json());
    // The ground colour is the background times 0.6, alpha included: (0.5, 0, 1, 1) becomes (0.3,
    // 0, 0.6, 0.6).
    EXPECT_EQ(skybox()->getColor("_GroundColor"), Color(0.3f, 0, 0.6f, 0.6f));
    EXPECT_EQ(RenderSettings::current().ambientIntensity, 1);

    record->loadJson(plain);
    step(10);
    EXPECT_EQ(record->saveJson(), plain);
}

TEST_F(SkyTest, AnArchiveShowsTheSameSkyThroughTheSameLensAfterARestart) {
    const auto view = [] { return screen().cropped(300, 250, 500, 350); };
    const auto rig = QmCamera::singleton();
    const auto sky = QmSky::singleton();
    sky->setSkyEnabled(true);
    sky->setSkyAtmosphere(true);
    sky->setSkyTime(17);
    rig->curCameraData().fovIndex = 4;
    rig->setFov();
    rig->setSafeFrame(3);
    rig->setBloom(true);
    user.drag({400, 400}, {100, -40});
    wait(1.5f);
    const Bitmap saved = view();
    QmArchive::saveFile(folder() + "/scene.json");

    restart();
    open();
    EXPECT_EQ(QmArchive::load(folder() + "/scene.json"), "");
    wait(1);
    const Bitmap reopened = view();
    size_t changed = 0;
    // Two renderings need not match exactly: a value counts as changed when it differs by more
    // than 8, and fewer than one in 500 may do so.
    for (size_t i = 0; i < saved.pixels.size(); ++i) changed += std::abs(saved.pixels[i] - reopened.pixels[i]) > 8;
    EXPECT_LT(changed, saved.pixels.size() / 500);
}

}  // namespace
}  // namespace mavu
