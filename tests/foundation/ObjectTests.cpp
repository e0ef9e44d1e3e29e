#include "engine/core/SceneData.h"
#include "engine/physics/Collider.h"
#include "foundation/CoroutineBehaviour.h"
#include "foundation/IVisible.h"
#include "foundation/NodusEx.h"
#include "foundation/TTavlo.h"
#include "foundation/VyApp.h"
#include "foundation/diagnostics/VyDebug.h"
#include "support/WorldTest.h"

namespace mavu {
namespace {

struct Manager : TSingleton<Manager> {};
struct Switchable : TSingleton2<Switchable> {};
struct Usurper : TSingleton3<Usurper> {};
struct Settings : TSingletonTavlo<Settings> {};

Global<std::string> heard;

struct Probe : Component, IVisible {
    bool answer = true, shown = true;
    std::string createdUnder;
    std::function<void()> whenDestroyed;

    void onCreate() override { createdUnder = transform()->parent() ? transform()->parent()->name() : "top"; }
    void onDestroy() override {
        if (whenDestroyed) whenDestroyed();
    }
    bool visible() const override { return shown; }
    void setVisible(bool value) override { shown = value; }

    bool ask() { return *heard += name(), answer; }
    int sum(int a, int b) { return a + b; }
    Routine work() {
        *heard += "work";
        co_return;
    }
    void onPlay() { *heard += "play "; }
    void onPause() { *heard += "pause "; }
    void onQuit() { *heard += "quit "; }
    void onWarnings(const VyDebug* debug) { debug->log(7, Ref(this)); }

    static void describe(Class<Probe>& c) {
        c.handler("ask", &Probe::ask);
        c.handler("sum", &Probe::sum);
        c.handler("work", &Probe::work);
        c.handler("onPlay", &Probe::onPlay);
        c.handler("onPause", &Probe::onPause);
        c.handler("onQuit", &Probe::onQuit);
        c.handler("onWarnings", &Probe::onWarnings);
    }
};

Ref<Probe> probe(const char* name, const Ref<SceneNode>& parent = nullptr) {
    return SceneObject::create(name, parent ? parent->transform() : nullptr)->add<Probe>();
}

using Singletons = WorldTest;

TEST_F(Singletons, OneOnAnInactiveObjectAnswersAfterPrepareAwake) {
    const Ref<SceneObject> object = SceneObject::create();
    object->setActive(false);
    const Ref<Manager> manager = object->add<Manager>();
    EXPECT_FALSE(Manager::singletonForce());

    EXPECT_TRUE(NodusEx::sendMessage(object, "onPrepareAwake"));
    EXPECT_EQ(Manager::singleton(), manager);
    object->setActive(true);
    step();
    EXPECT_EQ(Manager::singletonGO(), object);
}

// A screen that waits to be made after the first frame is made at once, with all that waits, when it is asked for.
TEST_F(Singletons, OneThatWaitsToBeMadeIsMadeAtOnceWhenAskedFor) {
    registerClasses<Manager, Switchable, Probe>();
    const std::pair<const char*, std::function<bool()>> asks[]{
        {"singleton",
         [] {
             const Ref<Manager> manager = Manager::singleton();
             return manager && manager->name() == "screen";
         }},
        {"singletonForce",
         [] {
             const Ref<Manager> manager = Manager::singletonForce();
             return manager && manager->name() == "screen";
         }},
        {"by name", [] { return SceneObject::findNamed("list") != nullptr; }},
        {"below by name", [] { return NodusEx::findObjectsByName(SceneObject::findNamed("top"), "list").size() == 1; }},
        {"one level down",
         [] { return NodusEx::getComponentsInOneLevelChildren<Probe>(SceneObject::findNamed("top")).size() == 3; }},
    };
    for (auto& [way, ask] : asks) {
        auto top = SceneData::parse(
            "{name: top, children: [{name: early, Probe: }, {name: screen, later: true, Manager: , Probe: }, "
            "{name: list, later: true, Probe: }]}");
        // Nothing of that class waits.
        EXPECT_FALSE(Switchable::singleton()) << way;
        EXPECT_TRUE(NodusEx::getComponentsInOneLevelChildren<Switchable>(top).empty()) << way;
        EXPECT_EQ(top->transform()->childCount(), 1) << way;

        EXPECT_TRUE(ask()) << way;
        EXPECT_EQ(top->transform()->childCount(), 3) << way;
        EXPECT_EQ(top->transform()->child(2)->name(), "list") << way;
        top->destroyNow();
    }
}

TEST_F(Singletons, ADuplicateLosesItsComponentAndTheFirstStaysUntilItIsDestroyed) {
    const Ref<Manager> first = SceneObject::create("a")->add<Manager>();
    const Ref<SceneObject> other = SceneObject::create("b");
    const Ref<Manager> second = other->add<Manager>();
    step();
    EXPECT_EQ(takeErrors("_singleton != null  _singleton=a (Manager)  this=b (Manager)"), 1);
    EXPECT_TRUE(other && !second);
    EXPECT_EQ(Manager::singleton(), first);

    EXPECT_TRUE(first->isThis() && !first->notThis());

    first->destroyNow();
    const Ref<Manager> third = other->add<Manager>();
    EXPECT_EQ(Manager::singleton(), third);
}

TEST_F(Singletons, QuittingHidesThemAndCreatesNoMore) {
    const Ref<Manager> manager = SceneObject::create()->add<Manager>();
    EXPECT_EQ(CoroutineBehaviour::singleton(), CoroutineBehaviour::singleton());
    World::quit();
    EXPECT_FALSE(Manager::singleton());
    EXPECT_EQ(Manager::singletonForce(), manager);
    EXPECT_FALSE(CoroutineBehaviour::singleton());
    EXPECT_EQ(SceneObject::roots().size(), 2u);
}

TEST_F(Singletons, VariantsFollowTheEnabledInstanceOrFallBackToAnEmptyAsset) {
    SceneObject::create()->add<Switchable>()->setEnabled(false);
    const Ref<Switchable> enabled = SceneObject::create()->add<Switchable>();
    EXPECT_EQ(Switchable::singleton(), enabled);

    SceneObject::create("first")->add<Usurper>();
    const Ref<Usurper> second = SceneObject::create()->add<Usurper>();
    EXPECT_EQ(Usurper::singleton(), second);
    EXPECT_EQ(takeErrors("_singleton != null  _singleton=first"), 1);

    EXPECT_TRUE(Settings::singleton());
    EXPECT_EQ(Settings::singleton(), Settings::singleton());
    EXPECT_EQ(takeErrors("Settings.singleton == null"), 1);
}

using App = WorldTest;

TEST_F(App, PlaysShortlyAfterTheStartAndDrivesTheTimeScale) {
    const Ref<VyApp> app = probe("app")->add<VyApp>();
    wait(0.15f);
    EXPECT_TRUE(app->isPrepare());
    wait(0.1f);
    EXPECT_TRUE(app->isPlaying());

    app->setTimeScale(0.5f);
    app->pause_or_resume();
    EXPECT_EQ(Time::scale(), 0);
    app->play();
    EXPECT_EQ(takeErrors("_state == STATE.Pausing"), 1);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedStep(), 0.01f);
    EXPECT_EQ(*heard, "play pause play ");
}

TEST_F(App, AdoptsTheTemporaryParentAndReportsWhatIsLeftInIt) {
    const Ref<Probe> temp = probe("__temp__"), leak = probe("leak", temp);
    const Ref<VyApp> app = probe("app")->add<VyApp>();
    const Ref<SceneObject> duplicate = SceneObject::create()->add<VyApp>()->object();
    EXPECT_EQ(temp->path(), "app/__temp__");

    app->play();
    app->pause();
    app->quit();
    step();
    EXPECT_EQ(takeWarnings("leak temp nodus g=leak"), 1);
    EXPECT_FALSE(leak || duplicate);
}

using Nodus = WorldTest;

TEST_F(Nodus, ACloneIsCreatedUnderItsParentAndLeavesLookUpsTheMomentItIsDestroyed) {
    const Ref<Probe> row = probe("row"), list = probe("list");
    probe("label", row);
    row->transform()->setLocalPosition({1, 0, 0});
    list->transform()->setLocalPosition({0, 5, 0});
    EXPECT_EQ(NodusEx::instantiateEx(row, list->transform())->transform()->position(), Vector3(1, 0, 0));
    NodusEx::destroyChildrenGO(list);

    const Ref<Probe> clone = NodusEx::instantiateEx<Probe>(row, list->transform(), false, false);
    const Ref<Probe> label = NodusEx::find<Probe>(list, "row(Clone)/label");
    EXPECT_EQ(clone->transform()->position(), Vector3(1, 5, 0));
    EXPECT_TRUE(row->active() && !clone->created());
    EXPECT_EQ(NodusEx::invoke(label, "sum", {2, 3}).get<int>(), 5);
    EXPECT_EQ(NodusEx::_invoke(label, *NodusEx::getMethod(label, "sum"), {4, 5}).get<int>(), 9);
    clone->setActive(true);
    EXPECT_EQ(clone->createdUnder, "list");

    const Ref<BoxCollider> part = clone->object()->add<BoxCollider>();
    NodusEx::destroyImmediate(part);
    EXPECT_FALSE(part);
    EXPECT_TRUE(clone);

    NodusEx::destroyGO(clone);
    EXPECT_FALSE(list->find("row(Clone)"));
    EXPECT_EQ(clone->name(), "row(Clone)(destroy)");
    step();
    EXPECT_FALSE(clone || label);
}

TEST_F(Nodus, AChildMayDestroyOtherChildrenWhileItGoes) {
    const Ref<Probe> parent = probe("parent"), other = probe("other"), kept = probe("kept", other);
    const Ref<Probe> nested = probe("nested", other), first = probe("first", parent), second = probe("second", parent);
    const Ref<Probe> third = probe("third", parent);
    first->whenDestroyed = [=] {
        NodusEx::destroyChildrenGO(other, "kept");
        NodusEx::destroyImmediateGO(second);
    };
    NodusEx::destroyChildrenGOImmediate(parent);
    step();
    EXPECT_FALSE(first || second || third || nested);
    EXPECT_TRUE(kept);
}

TEST_F(Nodus, BroadcastsSkipInactiveObjectsAndStopAtTheFirstRefusal) {
    const Ref<Probe> a = probe("a"), b = probe("b", a), c = probe("c", b), d = probe("d", a), e = probe("e", a);
    b->setActive(false);
    d->answer = false;
    EXPECT_FALSE(NodusEx::broadcastMessage(a, "ask"));
    EXPECT_EQ(std::exchange(*heard, ""), "ad");

    b->answer = false;
    NodusEx::broadcastMessageUpwards(c, "ask");
    EXPECT_EQ(*heard, "cb");
    EXPECT_THROW(NodusEx::broadcastMessage(a, "sum", {1, 2}), std::invalid_argument);
}

TEST_F(Nodus, NamedCallsStartRoutinesAndReportWhatDoesNotFit) {
    const Ref<Probe> p = probe("p");
    EXPECT_FALSE(NodusEx::sendMessage(p, "nothing"));
    EXPECT_TRUE(NodusEx::invoke(p, "nothing").empty());
    EXPECT_EQ(takeErrors("cannot find the methodName:nothing   self=p (Probe)"), 1);
    EXPECT_THROW(NodusEx::sendMessage(p, "sum", {"one"}), std::invalid_argument);

    NodusEx::sendMessage(p, "work");
    p->setActive(false);
    NodusEx::sendMessage(p, "work");
    EXPECT_EQ(*heard, "work");
    EXPECT_EQ(takeErrors("activeInHierarchy"), 1);

    VyDebugEx::logs(p);
    VyDebugEx::warnings(p);
    EXPECT_EQ(takeWarnings("p (Probe) -> 7"), 1);
}

TEST_F(Nodus, SearchesGoDepthFirstThroughInactiveObjects) {
    const Ref<Probe> a = probe("a"), b = probe("bravo", a), deep = probe("x", b), shallow = probe("x", a);
    b->setActive(false);
    NodusEx::setLayer(b, 31);
    EXPECT_EQ(NodusEx::findObjectsByName(a, "x"), (NodusEx::Transforms{deep->transform(), shallow->transform()}));
    EXPECT_EQ(NodusEx::findObjectsByLayer(a, 1u << 31), (NodusEx::Transforms{b->transform(), deep->transform()}));
    EXPECT_EQ(NodusEx::_find2(a, "rav"), b->transform());
    EXPECT_EQ(NodusEx::hierarchyStr(deep), "a/bravo/x");
    EXPECT_EQ(NodusEx::findObjectByLayer(a, 1u << 31), b->transform());
    EXPECT_FALSE(NodusEx::findObjectByLayer(shallow, 1u << 31));

    deep->object()->setTag("Player");
    a->object()->setTag("Player");
    EXPECT_EQ(NodusEx::findObjectByTag(b, "Player"), deep->transform());
    EXPECT_FALSE(NodusEx::findObjectByTag(shallow, "Player"));
    EXPECT_EQ(NodusEx::findObjectsByTag(a, "Player"), (NodusEx::Transforms{a->transform(), deep->transform()}));
    // The forms with a list add to it.
    NodusEx::Transforms found{shallow->transform()};
    NodusEx::findObjectsByName(b, "x", found);
    NodusEx::findObjectsByLayer(deep, 1u << 31, found);
    NodusEx::findObjectsByTag(a, "Player", found);
    EXPECT_EQ(found, (NodusEx::Transforms{shallow->transform(), deep->transform(), deep->transform(), a->transform(),
                                          deep->transform()}));

    shallow->setName("y");
    EXPECT_FALSE(NodusEx::_find(a, "x", 0));
    EXPECT_EQ(NodusEx::_find(a, "x", 1), deep->transform());
}

TEST_F(Nodus, HidingPicksTheGentlestMeans) {
    const Ref<Probe> bare = probe("bare"), solid = probe("solid"), panel = probe("panel");
    const Ref<BoxCollider> collider = probe("part", solid)->add<BoxCollider>();
    panel->setLayer(Layer::UI);
    for (const Ref<Probe>& node : {bare, solid, panel}) NodusEx::visible(node, false);

    EXPECT_FALSE(bare->active());
    EXPECT_TRUE(solid->active() && !collider->enabled());
    EXPECT_TRUE(panel->active() && !panel->shown);

    // The children of a panel hide each in its own way.
    const Ref<Probe> sheet = probe("sheet", panel);
    const Ref<SceneObject> plain = SceneObject::create("plain", panel->transform());
    NodusEx::setLayer(panel, Layer::UI);
    UIEx::uiChildrenNodeVisible(panel, false);
    EXPECT_TRUE(sheet->active() && !sheet->shown);
    EXPECT_FALSE(plain->activeSelf());

    NodusEx::setActive(solid, "part", false);
    NodusEx::setActive(solid, "missing", true);
    EXPECT_FALSE(collider->active());
    EXPECT_EQ(takeErrors("part == null  path=missing"), 1);

    // Colliders are switched below inactive objects too.
    NodusEx::collidersEnable(solid, true);
    EXPECT_TRUE(collider->enabled());
    NodusEx::collidersEnable(nullptr, false);
    EXPECT_EQ(takeErrors("self == null"), 1);
}

}  // namespace
}  // namespace mavu
