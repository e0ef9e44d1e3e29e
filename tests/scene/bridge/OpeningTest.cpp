/*
 * Follows the app from its first frames through opening, replacing, failing to open and quitting a
 * model, and then checks the list of packages it may load. A model is opened by a message that
 * open() or host() delivers; the result comes back as an openCompleted error text, empty on
 * success, and shows in the scene root, the progress panel and the app's current package. Loading
 * is spread over frames, so several tests count or step them by hand. The last group adds the
 * auto-load ids, which outlive a restart in a file.
 */
#include "app/Application.h"
#include "application/AppTest.h"
#include "engine/core/SceneData.h"
#include "engine/core/Strings.h"
#include "engine/packages/Package.h"
#include "engine/packages/Zip.h"
#include "engine/platform/HostChannel.h"
#include "scene/actor/QmActor.h"
#include "scene/bridge/QmConfig.h"
#include "scene/bridge/QmLinker.h"
#include "support/LoopbackServer.h"
#include "support/TestPackage.h"
#include "ui/panels/UIManager.h"
#include "ui/stock/Message.h"
#include "ui/stock/ProgressPanel.h"

namespace mavu {
namespace {

using Opening = AppTest;

// The screens that the first frame does not show are made after it, each where the scene puts it, so that they draw
// and take their channels in the same order.
TEST_F(Opening, TheScreensMadeAfterTheFirstFrameStandInTheOrderOfTheScene) {
    // One list is read from the scene's data and the other from the live children, so a screen
    // appended at the end instead of put in its place shows up as a difference in order.
    std::vector<std::string> wanted, made;
    for (const Data& top : SceneData::expandScene(Application::mainScene))
        for (const Data& child : top["children"].items())
            if (child["name"].asText() == "ui")
                for (const Data& screen : child["children"].items()) wanted.push_back(screen["name"].asText());
    for (auto& screen : UIManager::singletonT()->childList()) made.push_back(screen->name());
    // Two empty lists would be equal too, so this makes sure that the walk through the data found
    // the screens.
    EXPECT_GT(wanted.size(), 20u);
    EXPECT_EQ(made, wanted);
}

using Starting = EngineTest;

// Nothing that the start does before its first frame is shown asks for a screen that the frame does not show.
TEST_F(Starting, TheScreensThatTheFirstFrameDoesNotShowWaitTillItIsDrawn) {
    // The start is done by hand here, because the state has to be seen between single frames: the
    // screens still wait after the first step and are made by the end of the second.
    registerFloors();
    HostChannel::observe([](const std::string&) {});
    SceneData::loadScene(Application::mainScene);
    EXPECT_TRUE(SceneData::anyWaiting());
    Engine::step();
    EXPECT_TRUE(SceneData::anyWaiting());
    Engine::step();
    EXPECT_FALSE(SceneData::anyWaiting());
}

// Has no behaviour of its own; it exists so that the test can ask whether its singleton was
// registered.
struct Hidden : TSingleton<Hidden> {};

// A screen made later is woken as those made at the start are: its singleton answers though its object is off.
TEST(Linking, AScreenMadeLaterRegistersItsSingletonBeforeItComesToLife) {
    // The screen is marked both later and inactive. Being inactive it is not woken in the usual
    // way, so the singleton can answer only if making the screen registers it.
    World world;
    registerClasses<QmLinker, Hidden>();
    SceneData::parse(R"(
name: top
QmLinker:
children:
  - {name: Lumbrix}
  - {name: StripComics}
  - {name: ui, children: [{name: first}, {name: hidden, later: true, active: false, Hidden: }]})");
    World::step(1 / 60.f);
    World::step(1 / 60.f);
    // Stops here if the screen is not made yet, as the checks after it would then fail for another
    // reason.
    ASSERT_FALSE(SceneData::anyWaiting());
    ASSERT_TRUE(Hidden::singleton());
    EXPECT_EQ(Hidden::singleton()->name(), "hidden");
}

// Opens a model with two actors and then one with a single actor, and looks for leftovers in the
// scene, the package, the selection and the user data.
TEST_F(Opening, ASecondModelLeavesNothingOfTheFirst) {
    EXPECT_FALSE(root()->active());
    EXPECT_TRUE(ProgressPanel::singleton()->visible());
    ASSERT_EQ(open("duo_001"), "");
    EXPECT_FALSE(ProgressPanel::singleton()->visible());
    EXPECT_EQ(root()->actorCount(), 2);
    // These references can still be asked whether their object is destroyed, so they are taken
    // before the second model replaces both.
    const auto first = root()->actorRoot;
    const auto firstPackage = app()->vAssetBundle;
    // Something must be selected now, or the check for an empty selection after the second opening
    // would prove nothing.
    root()->setSelectObject(root()->curActor());

    auto second = visit("ch_002");
    second.figuroName = "Bea";
    second.userName = "me";
    // A url inside an application archive has to find the package that comes with the app.
    second.modelURL = "jar:file:///base.apk!/assets/packages/ch_002.mavu";
    ASSERT_EQ(open(second), "");
    EXPECT_TRUE(first.destroyed());
    EXPECT_TRUE(firstPackage.destroyed());
    EXPECT_EQ(root()->selectObject(), nullptr);
    EXPECT_EQ(root()->actorCount(), 1);
    EXPECT_EQ(root()->curActor()->ol_name(), "Bea");
    EXPECT_FALSE(contains(root()->actorRoot->name(), "Clone"));
    EXPECT_EQ(app()->actorId, "ch_002");
    EXPECT_EQ(QmConfig::singleton()->userName, "me");
    EXPECT_FALSE(ProgressPanel::singleton()->visible());
    // Replacing a model is not leaving the view, so the host must not be told that it was hidden.
    EXPECT_TRUE(take("hidden").empty());
}

/// An empty scene has nothing to let settle before the model comes; a scene with a model has.
TEST_F(Opening, OnlyAnOpenModelHoldsUpTheNextOneWhileTheSceneClears) {
    // Sends the message without open(), which would run the frames unseen. The count starts at 1,
    // so an actor found after one step gives 2. During a change the root can be empty or still the
    // old one, hence both conditions; the limit of 600 ends the loop if no actor comes. The
    // settling at the end keeps the rest of this load out of the next count.
    const auto framesToActor = [&](const std::string& model) {
        const Ref<Transform> before = root()->actorRoot;
        host("openFiguro^" + toJson(visit(model)));
        int frames = 1;
        for (; frames < 600 && (!root()->actorRoot || root()->actorRoot == before); ++frames) step();
        settle();
        return frames;
    };
    // The order matters: the first count needs the empty scene, the second the model that the
    // first one left.
    const int first = framesToActor("ch_001"), second = framesToActor("ch_002");
    // A local package is read at once and its figure built in the next frame, when the worker has decoded it.
    EXPECT_EQ(first, 2);
    EXPECT_GE(second, first + 3);
}

// Spoils the opening in four ways: no file, a file cut to half its length, a sound package without
// a figure, and a missing built-in package. Each must leave no actor and no package, keep the
// progress panel up and return the error text.
TEST_F(Opening, ABadPackageIsReportedAndTheNextOneOpens) {
    const std::string cut = folder() + "/cut.mavu", pictures = folder() + "/pictures.mavu";
    Bytes bytes = Files::readBytes(package("ch_001"));
    bytes.resize(bytes.size() / 2);
    Files::writeBytes(cut, bytes);
    writePicturePackage(pictures, Bitmap(2, 2));

    // An empty logged text means that the failure is told as a warning about the request and not
    // as a second error. The number is how many hidden messages the host gets: one for the first
    // three cases, none for the built-in url.
    struct Case {
        std::string url, logged;
        size_t hidden;
    };
    // Starts from an open model, so that the first failure also has to clear one away.
    ASSERT_EQ(open(), "");
    for (const auto& [url, logged, hidden] : {Case{folder() + "/none.mavu", "", 1},
                                              {cut, "async.assetBundle == null  actorUrl=file://", 1},
                                              {pictures, "async.asset == null  actorUrl=file://", 1},
                                              {"jar:packages/none.mavu", "assetBundle_FromFileE", 0}}) {
        SCOPED_TRACE(url);
        auto message = visit();
        message.modelURL = url;
        EXPECT_TRUE(open(message).starts_with("open faid!  figuroId=ch_001  figuroName=Anna  modelURL="));
        EXPECT_EQ(takeErrors("open faid!"), 1);
        EXPECT_EQ(logged.empty() ? takeWarnings("request.State=Error") : takeErrors(logged), 1);
        EXPECT_EQ(take("hidden").size(), hidden);
        EXPECT_TRUE(ProgressPanel::singleton()->visible());
        EXPECT_EQ(root()->actorCount(), 0);
        EXPECT_EQ(app()->vAssetBundle, nullptr);
    }
    // None of the failures may block the loader for a good package.
    EXPECT_EQ(open(), "");
}

// The loader reports progress as its value and ends on 1 for success or -1 for failure. A refusal
// is logged with its status code, a transfer that breaks off with the state of the request.
TEST_F(Opening, AModelComesFromAServerUnlessThatRefusesOrBreaksOff) {
    const LoopbackServer server(Files::readText(package("ch_002")));
    // Runs the routine itself instead of handing it to the app, with one engine frame between its
    // steps so that the transfer can go on. A step without a value keeps the last one.
    const auto lastValue = [&](const std::string& name) {
        const Routine loader = app()->loadAndCreateActorE(server.url(name), "Bea", "b", "");
        float last = 0;
        for (; loader.step(); step()) last = loader.value().valueOr(last);
        return last;
    };
    for (const auto& [name, told] : {std::pair("none", "StatusCode=404"), std::pair("cut", "request.State=Error")}) {
        EXPECT_EQ(lastValue(name), -1);
        EXPECT_EQ(takeWarnings(told), 1);
        EXPECT_EQ(take("hidden").size(), 1u);
    }
    EXPECT_EQ(lastValue("moved"), 1);
    EXPECT_EQ(root()->curActor()->ol_name(), "Bea");
}

/// A figure's package too large to be read at once, so that loading it takes the frames to quit in.
std::string largePackage(const std::string& path, const std::string& model) {
    // Keeps the entries of the real model, so the figure still loads, and adds 5 MiB (5 << 20
    // bytes) of noise. Noise hardly shrinks when packed, so the file stays large. The generator
    // relies on unsigned wrap-around and takes the top byte, starting from a fixed state: the
    // first state is 1015568748 and its byte 60, the same in every run.
    ZipEntries entries = readZip(Files::readBytes(model));
    Bytes noise(size_t{5} << 20);
    uint32_t state = 1;
    for (uint8_t& byte : noise) byte = uint8_t((state = state * 1664525 + 1013904223) >> 24);
    entries["noise.bin"] = std::move(noise);
    Files::writeBytes(path, writeZip(entries));
    return path;
}

// Quits one frame later in each round, until a load is finished before the quit comes. In every
// round the host must get an error exactly when no actor is there.
TEST_F(Opening, QuittingAtAnyPointIsAFailureUnlessTheModelIsThere) {
    auto message = visit();
    message.modelURL = largePackage(folder() + "/large.mavu", package("ch_001"));
    const auto progress = ProgressPanel::singleton();
    int failures = 0;
    for (int frames = 0; frames < 60 && !root()->actorRoot; ++frames) {
        // Cleared so that the text filled in anew marks the moment at which this round's load has
        // begun; the frames are counted from there.
        progress->progressTextFormat.clear();
        host("openFiguro^" + toJson(message));
        stepUntil([&] { return !progress->progressTextFormat.empty(); });
        step(frames);
        progress->on_quit();
        wait(0.1f);
        const bool failed = !take("openCompleted").at(0)["error"].asText().empty();
        EXPECT_EQ(failed, !root()->actorRoot) << "after " << frames << " frames";
        failures += takeErrors("open faid!");
    }
    // Without a failure every quit would have come too late, and the loop would have tested
    // nothing.
    EXPECT_GT(failures, 0);
    EXPECT_NE(root()->actorRoot, nullptr) << "an earlier quit must not stop later loads";
}

TEST_F(Opening, BuiltInPropsTakeTheirNamesAndIconsFromThePackage) {
    auto message = visit();
    // Text assets named object;name;tag describe the props. The cup takes all of it and its
    // picture as well. The jug's own name wins over Jug, but its tag still comes from the package.
    // The pot's asset has two parts instead of three and is not used, so the prop becomes pot(2)
    // without a tag.
    message.modelURL = writePackage(folder() + "/room.mavu", {{"room.prefab", "Template", R"({"name":"room","children":[
        {"name":"cup","QmObject":{}}, {"name":"jug","QmObject":{"objName":"Own"}}, {"name":"pot","QmObject":{}}]})"},
                                                              pictureAsset("cup.png", Bitmap(2, 2)),
                                                              {"cup;Cup;Kitchen.txt", "Text"},
                                                              {"jug;Jug;Kitchen.txt", "Text"},
                                                              {"pot;Pot.txt", "Text"}});
    ASSERT_EQ(open(message), "");
    std::vector<std::string> labels;
    for (auto& prop : root()->objects())
        labels.push_back(concat(prop->ol_name(), ";", prop->ol_tag(), ";", prop->ol_icon() != null));
    EXPECT_EQ(join(labels, " "), "Cup;Kitchen;True Own;Kitchen;False pot(2);;False");
}

// The toast is still up when hidden is sent, and the next model is opened at that very moment. The
// rest of the leaving must not bring back the progress panel or keep the input locked afterwards.
TEST_F(Opening, TheHostMayAnswerAtOnceWhileAToastHoldsUpTheLeaving) {
    open();
    user.click(at("top/_back"));
    settle();
    user.click(at("_yes"));
    UIManager::message()->show("slow", 3);
    stepUntil([&] { return !take("hidden").empty(); });
    EXPECT_EQ(open("ch_002"), "");
    EXPECT_FALSE(ProgressPanel::singleton()->visible());
    EXPECT_TRUE(UIManager::singleton()->inputEnabled());
}

// A figure placed under the test root is used in place of a downloaded one. Its name serves as the
// actor's id, and no package is held, as none was loaded through the app.
TEST_F(Opening, ATestActorTakesThePlaceOfTheHostsModel) {
    const auto actor = Package::loadFromFile(package("ch_002"))->loadAll().at(0).as<SceneObject>();
    actor->clone(app()->testRoot())->setName("trial");
    QmZk2m::singleton()->test_openFiguro("", "", true);
    stepUntil([] { return !ProgressPanel::singleton()->visible(); });
    EXPECT_EQ(take("openCompleted").at(0)["error"].asText(), "");
    EXPECT_EQ(app()->actorId, "trial");
    EXPECT_EQ(app()->actorName, "trial_中文");
    EXPECT_EQ(app()->vAssetBundle, nullptr);
    EXPECT_TRUE(root()->curActor()->active());
}

TEST_F(Opening, TheViewCanBeTriedWithoutAHost) {
    const auto bridge = QmZk2m::singleton();
    bridge->actorUrl = "packages/ch_002.mavu";
    bridge->objectAssetInfos = {{.url = "packages/ch_001.mavu", .moId = "some"}};
    // The folder must exist before the archive is written into it below.
    Folders::create(QmApp::persistentDataPath() + "/archive");
    bridge->archivePath = QmApp::persistentDataPath() + "/archive/a.json";
    bridge->test_selectedImageUrls = {"file:///a.png"};
    // A small archive written by hand: a version line, the name, then pairs of lines that name a
    // node and give its data. The name turns up in actorName and the data switches the lines on.
    Files::writeText(bridge->archivePath, "mavu v2.00\ntest_ab\n{\"hierarchy\":\"linesHelper\"}\n{\"z\":true}");
    bridge->send("t_openFiguro_actor_ab");
    bridge->send("test_selectedImages");
    wait(4);
    EXPECT_EQ(app()->actorName, "test_ab中文");
    EXPECT_EQ(app()->getAssetBundleInfo("some")->url, "file://" + package("ch_001"));
    EXPECT_TRUE(root()->zlines()->activeSelf());
    EXPECT_EQ(bridge->selectedImageUrls().value().at(0), "/a.png");
}

class Registry : public AppTest {
protected:
    using Ids = std::vector<std::string>;

    // Offers four packages whose types are comma-separated lists, so that the type to use can
    // stand first or last. None of these files exists, which is enough for tests that look at the
    // list and not at the contents.
    static void offer() {
        app()->initAssetBundleInfos({{{.url = "file:///p/sky.mavu", .types = "new,object_sky", .moId = "sky"},
                                      {.url = "file:///p/hair.mavu", .types = "object_head,x", .moId = "hair"},
                                      {.url = "file:///p/one.mavu", .types = "figure", .moId = "one"},
                                      {.url = "file:///p/two.mavu", .types = "object_", .moId = "two"}}});
    }
};

// An id that is already known keeps its package, and of two new ones with the same id the first
// wins: four offered plus three is five. An unknown id or file name gives an empty routine instead
// of one that fails later.
TEST_F(Registry, KeepsTheFirstPackageOfEachId) {
    offer();
    app()->addAssetBundleInfos(
        {{.url = "other", .moId = "one"}, {.url = "first", .moId = "three"}, {.url = "second", .moId = "three"}});
    EXPECT_EQ(app()->assetBundleInfos.size(), 5u);
    EXPECT_EQ(app()->getAssetBundleInfo("one")->url, "file:///p/one.mavu");
    EXPECT_EQ(app()->getAssetBundleInfo("three")->url, "first");
    EXPECT_EQ(app()->getAssetBundleInfo("hair")->typeName(), "发型");
    EXPECT_TRUE(app()->hasAssetBundleByFName("hair.mavu"));
    EXPECT_FALSE(app()->loadAssetBundleE("four"));
    EXPECT_FALSE(app()->loadAssetBundleByFNameE("four.mavu"));

    const Routine load = app()->startRoutine(app()->loadAssetBundleE("two"));
    stepUntil([&] { return !load.running(); });
    EXPECT_EQ(takeErrors("a.assetBundle == null  url=file:///p/two.mavu"), 1);
    // Drops other errors that name this file; how many there are is not checked.
    takeErrors("two.mavu");
    // A package that failed to load must not be listed among the loaded ones.
    EXPECT_TRUE(app()->vABMAssetBundleInfos.empty());

    open();
    EXPECT_TRUE(app()->assetBundleInfos.empty());
}

// An empty stored list counts as no choice, so the default returns: one, hair and sky, though the
// file holds no ids.
TEST_F(Registry, RemovingEveryAutoLoadSavesNoneAndGoesBackToTheDefault) {
    offer();
    app()->addAutoLoad("a", true);
    app()->removeAllAutoLoadIds();
    EXPECT_EQ(Files::readText(QmApp::autoLoadInfosPath()), R"({"actorIds":[]})");
    EXPECT_EQ(app()->autoLoadIds(), Ids({"one", "hair", "sky"}));
}

// The three defaults count towards the limit of five. Adding a and b fills it, so c pushes out the
// oldest, one, whose id is returned; no value means that nothing had to go. Taking out sky then
// leaves hair, a, b and c.
TEST_F(Registry, RemembersTheFiveNewestAutoLoads) {
    offer();
    EXPECT_EQ(app()->autoLoadIds(), Ids({"one", "hair", "sky"}));
    // Asking for the ids must not write the file; the first change does.
    EXPECT_FALSE(Files::exists(QmApp::autoLoadInfosPath()));
    EXPECT_EQ(app()->addAutoLoad("a", true), std::nullopt);
    EXPECT_EQ(app()->addAutoLoad("b", true), std::nullopt);
    EXPECT_EQ(app()->addAutoLoad("c", true), "one");
    app()->addAutoLoad("sky", false);

    restart();
    EXPECT_EQ(app()->autoLoadIds(), Ids({"hair", "a", "b", "c"}));
    QmApp::deleteAutoLoadInfos();
    // Deleting the file leaves the list in memory as it is until the next start.
    EXPECT_TRUE(app()->isAutoLoad("b"));

    restart();
    offer();
    // The text lacks its closing brackets. It is written after the restart, so the error shows
    // that the list is read when first asked for and not at the start. Unreadable ids give the
    // default.
    Files::writeText(QmApp::autoLoadInfosPath(), R"({"actorIds":["a")");
    EXPECT_EQ(app()->autoLoadIds(), Ids({"one", "hair", "sky"}));
    EXPECT_EQ(takeErrors(), 1);
}

}  // namespace
}  // namespace mavu
