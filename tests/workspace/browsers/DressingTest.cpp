/*
 * Exercises what dresses the scene: text bubbles, lights and material colours. Text tests go
 * through one helper that fills the text panel and returns the toast, where an empty toast means
 * the bubble was accepted. Light tests work on the scene's own lights and their archived record.
 * Unlike its neighbours, this fixture does not open the app itself, because one test needs a model
 * with two actors, so every test has to call `open` first.
 */
#include "application/AppTest.h"
#include "engine/io/Files.h"
#include "engine/io/Url.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/controls/InputField.h"
#include "scene/actor/QmActor.h"
#include "scene/objects/QmLight.h"
#include "workspace/browsers/QmMaterialPanel2.h"
#include "workspace/panels/QmTextPanel.h"

namespace mavu {
namespace {

class Dressing : public AppTest {
protected:
    static Ref<QmTextPanel> texts() { return QmTextPanel::singleton(); }
    // Bubbles are found by their generated name, such as textObject_0. A number that is not taken
    // gives null.
    static Ref<QmTextObject> bubble(int number) {
        return root()->objectRoot()->find<QmTextObject>(concat("textObject_", number));
    }
    /// Gives the toast that it brought, if any.
    static std::string write(const std::string& text) {
        texts()->startIn();
        wait(0.4f);
        texts()->find<InputField>("view/input/input/inputField")->setText(text);
        texts()->on_add();
        // Read straight after the add and before settling, so the result belongs to this text.
        const std::string said = toast();
        settle();
        return said;
    }
};

TEST_F(Dressing, TenBubblesFitNotCountingHiddenOnesAndTheHistoryKeepsTheLastTen) {
    open();
    for (int i = 0; i < 10; ++i) ASSERT_EQ(write(toText(i)), "");
    // Texts 0 to 9 fill the ten places, so this one is turned down with a toast that names the
    // limit. Hiding bubble 0 then frees a place, and the next text becomes textObject_10.
    EXPECT_NE(write("refused").find("10"), std::string::npos);
    EXPECT_FALSE(bubble(10));
    bubble(0)->setOl_visible(false);
    write("5");
    EXPECT_TRUE(bubble(10));

    const auto stored = fromJson<QmTextPanel::J>(Files::readText(QmTextPanel::textInfosPath())).textInfos;
    ASSERT_EQ(stored.size(), 10u);
    // The history saw 0 to 9, then "refused", then "5" again. The repeated "5" adds no entry and
    // does not move, which leaves eleven texts; the oldest, "0", drops out. A text is thus
    // remembered even when its bubble is refused.
    EXPECT_EQ(stored.front().text, "1");
    EXPECT_EQ(stored.back().text, "refused");

    texts()->on_clear();
    // Clearing takes the visible bubbles only. The hidden bubble 0 is the one child left.
    EXPECT_EQ(root()->objectRoot()->childCount(), 1);
    EXPECT_TRUE(bubble(0));
}

TEST_F(Dressing, TheHistoryOfTextsOpensOnTheDesktopAndCanBeDeleted) {
    open();
    write("kept");
    ASSERT_TRUE(Files::exists(QmTextPanel::textInfosPath()));
    std::string opened;
    // Catches the address instead of starting a program of the desktop.
    Url::setOpener([&](const std::string& url) { opened = url; });
    texts()->openJson();
    EXPECT_EQ(opened, QmTextPanel::textInfosPath());
    texts()->deleteJson();
    EXPECT_FALSE(Files::exists(QmTextPanel::textInfosPath()));
}

TEST_F(Dressing, ABubbleNeverTakesTheNameOfOneFromAnArchive) {
    open();
    // Takes number 0 by name, as a loaded archive would. The new bubble must move on to 1 and
    // leave the loaded text alone.
    app()->createTextObject("textObject_0", {"talk", "loaded"});
    write("new");
    EXPECT_EQ(bubble(0)->text, "loaded");
    EXPECT_EQ(bubble(1)->text, "new");
}

TEST_F(Dressing, ALightThatWasDockedTwiceStillGoesHome) {
    open();
    const auto light = root()->lightA();
    light->playDock(true);
    // Docking again must not record the docked place as home. `localPosition` has to keep the
    // original place, or the undocking below would lead nowhere.
    light->playDock(true);
    wait(0.3f);
    EXPECT_GT(distance(light->transform()->localPosition(), light->localPosition), 1);
    light->playDock(false);
    wait(0.3f);
    EXPECT_EQ(light->transform()->localPosition(), light->localPosition);
    EXPECT_FALSE(light->find("model")->activeSelf());
}

TEST_F(Dressing, ALightsRecordWithImpossibleNumbersIsReadWithoutThem) {
    open();
    const auto light = root()->lightB();
    // Starts from a valid record, so the three spoiled fields are the only bad ones. Each costs
    // one error and falls back, to no flare and to a directional light, while the valid intensity
    // of 1.25 still has to arrive.
    auto j = fromJson<QmLightArchive::J>(light->get<QmLightArchive>()->saveJson());
    j.flareIndex = 99;
    j.cookieIndex = -7;
    j.type = 5;
    j.intensity = 1.25f;
    light->get<QmLightArchive>()->loadJson(toJson(j));
    EXPECT_EQ(takeErrors(), 3);
    EXPECT_EQ(light->flareIndex, QmLight::none);
    EXPECT_EQ(light->get<Light>()->type(), LightType::Directional);
    EXPECT_EQ(light->get<Light>()->intensity(), 1.25f);
}

TEST_F(Dressing, AColourReachesEveryPartOfBothActorsButTheirFeatures) {
    open("duo_001");
    const auto panel = QmMaterialPanel2::singleton();
    panel->startIn();
    settle();
    const Color blue(0, 0, 1, 1);
    panel->onSetColor(blue);
    // Without this the loops below would pass with a missing actor or none at all.
    ASSERT_EQ(root()->actors().size(), 2u);
    for (const auto& actor : root()->actors()) {
        for (const auto& renderer : actor->renderers())
            if (renderer->name() != "sword")
                for (const auto& material : renderer->sharedMaterials())
                    EXPECT_EQ(material->getColor("_Color"), blue) << renderer->name();
    }
    // The irises are a feature of the face and keep their own colour.
    EXPECT_NE(node("Irises")->get<Renderer>()->sharedMaterial()->getColor("_Color"), blue);
}

}  // namespace
}  // namespace mavu
