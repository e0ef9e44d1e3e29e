/*
 * Follows scene objects and components through their life: the order of their steps, handles to
 * dead ones, messages, cloning, searches, reparenting, events and children that arrive late.
 * Tracer components append their calls to the shared trace, and took() hands that text over and
 * empties it, so a test can compare exact orders of calls. Trees are mostly written as YAML and
 * built by SceneData::parse(); step() then moves the world on by frames, which is when starts run
 * and pending destruction is carried out.
 */
#include "engine/core/Event.h"
#include "engine/core/SceneData.h"
#include "engine/core/Strings.h"
#include "support/WorldTest.h"

namespace mavu {
namespace {

Global<std::string> trace;

struct Tracer : Component {
    enum class Mood { Calm, Wild = 7 };
    Ref<Transform> friendOf;
    std::vector<Ref<Tracer>> others;
    Mood mood = Mood::Calm;
    float size = 1;

    void note(std::string_view step) { *trace += concat(name(), ".", step, " "); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void plain() { note("plain"); }
    void number(int n) { note(toText(n)); }
    void place(Ref<Transform> t) { note(t->name()); }
    // Writes to a member after destroying its own object, which works only while the component's
    // memory outlives destroyNow() until the handler has returned.
    void vanish() {
        object()->destroyNow();
        size = 2;
    }

    static void describe(Class<Tracer>& c) {
        c.field("friendOf", &Tracer::friendOf);
        c.field("others", &Tracer::others);
        c.field("mood", &Tracer::mood);
        c.field("size", &Tracer::size);
        c.handler("on", &Tracer::plain);
        c.handler("on", &Tracer::number);
        c.handler("on", &Tracer::place);
        c.handler("vanish", &Tracer::vanish);
    }
};

struct Eager : Tracer {
    void louder() { note("louder"); }
    static void describe(Class<Eager>& c) {
        c.base<Tracer>();
        // Has this class created ahead of other components in the tree, even those of its parents:
        // c.create comes before a.create in the trace.
        c.createFirst();
        c.handler("on", &Eager::louder);
    }
};

/// Takes only the late step.
struct Walker : Component {
    int lateSteps = 0;
    void onLateFrame() override { ++lateSteps; }
};

/// No described class: queries take interfaces too.
struct Loud {
    virtual ~Loud() = default;
};
struct Shouter : Walker, Loud {};

struct Objects : WorldTest {
    Objects() { registerClasses<Tracer, Eager, Walker, Shouter>(); }
    std::string took() { return std::exchange(*trace, ""); }
};

TEST_F(Objects, StepsRunParentsFirstAndNeverWhileInactive) {
    auto a = SceneData::parse(
        "{name: a, active: false, Tracer: , children: [{name: b, Tracer: {enabled: false}}, {name: c, Eager: }]}");
    step();
    EXPECT_EQ(took(), "");
    a->setActive(true);
    // c comes first because Eager is created first; then parents go before children. b is created
    // but not enabled, its own component being switched off.
    EXPECT_EQ(took(), "c.create c.enable a.create a.enable b.create ");
    step(2);
    EXPECT_EQ(took(), "c.start a.start ");
    a->destroy();
    a->destroy();
    // Destruction waits for the next step, so the handle still holds, and asking twice counts
    // once.
    EXPECT_TRUE(a);
    step();
    // b was not enabled and so gets no disable, but everything created is destroyed, in tree
    // order.
    EXPECT_EQ(took(), "c.disable a.disable a.destroy b.destroy c.destroy ");
}

TEST_F(Objects, OnlyTheComponentsWhoseClassTakesAStepAreSteppedEachFrame) {
    step(3);
    const size_t before = World::steppedCount();
    std::vector<Ref<Tracer>> quiet;
    for (int i = 0; i < 50; ++i) quiet.push_back(SceneObject::create(concat("quiet", i))->add<Tracer>());
    auto walker = SceneObject::create("walker")->add<Walker>();
    // A fixed step needs more than a frame's time.
    step(3);
    EXPECT_EQ(World::steppedCount(), before + 1);
    EXPECT_EQ(walker->lateSteps, 3);

    // Nor does switching them off and on again bring them back, while a class that takes a step keeps it.
    for (auto& tracer : quiet) tracer->object()->setActive(false);
    walker->setEnabled(false);
    // A frame passes while all are off; it adds no late step, hence 3 + 2 = 5 at the end.
    step();
    for (auto& tracer : quiet) tracer->object()->setActive(true);
    walker->setEnabled(true);
    step(2);
    EXPECT_EQ(World::steppedCount(), before + 1);
    EXPECT_EQ(walker->lateSteps, 5);
    took();
}

TEST_F(Objects, ADeadHandleEqualsNullKeepsItsIdentityAndRaises) {
    auto a = SceneObject::create("a")->add<Tracer>(), b = SceneObject::create("b")->add<Tracer>(), same = a;
    a->destroy();
    EXPECT_FALSE(a->get<Tracer>());
    b->destroy(0.1f);
    step();
    EXPECT_TRUE(b);
    wait(0.1f);
    // Dead handles equal null but not each other: a == same holds by identity, and a != b although
    // both equal null. This equality is therefore not transitive.
    EXPECT_TRUE(a == nullptr && b == nullptr && a == same && a != b);
    EXPECT_EQ(a.text(), "a (Tracer)");
    EXPECT_THROW(a->plain(), DeadReference);
}

TEST_F(Objects, MessagesPickTheOverloadAndTheMostDerivedHandler) {
    auto a = SceneData::parse(
        "{name: a, Tracer: {enabled: false}, children: [{name: off, active: false, Tracer: }, {name: e, Eager: }]}");
    took();
    a->send("on", 5);
    a->send("on", a->find("e"));
    // No handler takes text, so the one without arguments runs. The inactive object off is passed
    // over, while a disabled component still hears messages; Eager's own handler replaces the one
    // it inherits.
    a->broadcast("on", "text");
    EXPECT_EQ(took(), "a.5 a.e a.plain e.louder ");
    EXPECT_FALSE(a->send("On", {}, Receiver::Required));
    EXPECT_EQ(takeErrors("has no receiver"), 1);
}

TEST_F(Objects, AnObjectMayBeDestroyedInsideItsOwnMessage) {
    // The first Tracer destroys the object while the broadcast still has the second and the child
    // ahead of it. The #2 keeps the two keys apart in the YAML map.
    auto a = SceneData::parse("{name: a, Tracer: , Tracer#2: , children: [{name: b, Tracer: }]}");
    const Ref<Tracer> second = a->getAll<Tracer>().at(1), inner = a->find<Tracer>("b");
    a->broadcast("vanish");
    EXPECT_TRUE(a.destroyed());
    step();
    EXPECT_TRUE(SceneObject::roots().empty());
    // Their memory is gone now; the handles still know it.
    EXPECT_TRUE(second.destroyed() && inner.destroyed());
    EXPECT_THROW(second->plain(), DeadReference);
    EXPECT_THROW(inner->object()->name(), DeadReference);
    EXPECT_THROW(a->find("b"), DeadReference);
}

TEST_F(Objects, CloningRepointsReferencesInsideTheTreeOnly) {
    auto top = SceneData::parse(R"(
children:
  - name: outside
  - name: row
    active: false
    Tracer: {friendOf: ../outside, others: [cell, .], mood: Wild}
    children: [{name: cell, Tracer: {friendOf: ..}, Transform: {localPosition: [1, 2, 3]}}])");
    auto copy = top->find("row")->object()->clone(top->transform());
    auto tracer = copy->get<Tracer>(), cell = copy->find<Tracer>("cell");
    EXPECT_EQ(copy->name(), "row(Clone)");
    // outside is not part of the cloned tree, so the copy points to the same object as row does;
    // cell and the dot are inside and become their counterparts in the copy.
    EXPECT_EQ(tracer->friendOf, top->find("outside"));
    EXPECT_EQ(tracer->others, (std::vector{cell, tracer}));
    EXPECT_EQ(tracer->mood, Tracer::Mood::Wild);
    EXPECT_EQ(cell->friendOf, copy->transform());
    EXPECT_EQ(cell->transform()->position(), Vector3(1, 2, 3));
    // row is inactive and so is its copy, hence no step has run. A search that starts at the copy
    // still looks there, while one from top does not enter it.
    EXPECT_EQ(took(), "");
    EXPECT_EQ(copy->getAllInChildren<Tracer>().size(), 2u);
    EXPECT_FALSE(top->getInChildren<Tracer>());
}

/// Depth first through the active objects of every active root.
TEST_F(Objects, AnObjectIsFoundByNameAmongTheActiveOnes) {
    auto top = SceneData::parse(R"(
name: top
children:
  - {name: off, active: false, children: [{name: hidden}]}
  - {name: a, children: [{name: twin}, {name: deep, children: [{name: found}]}]}
  - {name: twin})");
    SceneData::parse("{name: lost, active: false}");
    const Ref<Transform> none;
    // Two objects are named twin: the one below a is met first, since a's whole subtree is walked
    // before top's later children.
    for (const auto& [name, place] :
         std::vector<std::pair<const char*, Ref<Transform>>>{{"top", top->transform()},
                                                             {"twin", top->find("a/twin")},
                                                             {"found", top->find("a/deep/found")},
                                                             {"off", none},
                                                             {"hidden", none},
                                                             {"lost", none},
                                                             {"nobody", none}}) {
        const Ref<SceneObject> found = SceneObject::findNamed(name);
        EXPECT_EQ(found ? found->transform() : none, place) << name;
    }
}

/// What a query below `at` finds by the rules: the object's own components, then depth first each child that it
/// enters, leaving out components that are to be destroyed.
template <class T>
void walk(const Transform& at, Inactive inactive, std::vector<Ref<T>>& found) {
    // The cast finds base classes and interfaces as well as the exact class. The starting object
    // is searched even when inactive; only its children are tested for that.
    for (auto& part : at.object()->components())
        if (auto match = dynamic_cast<T*>(part.get()); match && !part->doomed()) found.emplace_back(match);
    for (auto& child : at.childList())
        if (inactive == Inactive::Include || child->activeSelf()) walk(*child, inactive, found);
}

template <class T>
void expectFoundAsWalked(const std::vector<Ref<Transform>>& places, const std::string& when) {
    std::vector<Ref<T>> everywhere;
    // Inactive roots are left out here, because walk() does not test the object it starts from.
    for (auto& root : SceneObject::roots())
        if (root->active()) walk(*root->transform(), Inactive::Skip, everywhere);
    EXPECT_EQ(SceneObject::findAll<T>(), everywhere) << when;
    for (auto& place : places)
        for (Inactive inactive : {Inactive::Skip, Inactive::Include}) {
            std::vector<Ref<T>> below;
            walk(*place, inactive, below);
            const std::string where = when + " below " + place->path() + (inactive == Inactive::Skip ? "" : " and off");
            EXPECT_EQ(place->getAllInChildren<T>(inactive), below) << where;
            EXPECT_EQ(place->getInChildren<T>(inactive), below.empty() ? Ref<T>() : below.front()) << where;
        }
}

/// The world keeps its components by class, which must find what a walk of the tree finds, in the same order,
/// through every change that a tree goes through.
TEST_F(Objects, AComponentIsFoundByItsClassAsAWalkOfTheTreeFindsIt) {
    auto top = SceneData::parse(R"(
name: top
Walker:
children:
  - {name: off, active: false, Tracer:, children: [{name: hidden, Shouter:, Eager:}]}
  - name: a
    Eager:
    children: [{name: b, Tracer:, Shouter:}, {name: c, children: [{name: d, Walker:, Tracer:}]}]
  - {name: e, Shouter:})");
    auto other = SceneData::parse("{name: other, Tracer:, children: [{name: f, Eager:}]}");
    auto shelf = SceneData::parse("{name: shelf, Tracer:}", {.asTemplate = true});
    // Looks the path up afresh on each call, as the changes move and destroy objects.
    auto at = [&](const char* path) { return top->transform()->find(path); };
    // Enough that a search from the top meets its matches only after a long walk.
    auto crowd = SceneObject::create("crowd", top->transform())->transform();
    crowd->setSiblingIndex(0);
    for (int i = 0; i < 70; ++i) SceneObject::create("one", crowd);
    // The changes add up, so their order matters: those inside a come before a is destroyed, and a
    // path given to at() must still exist when its turn comes.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"as made", [] {}},
        {"a component added deep down", [&] { at("a/c/d")->object()->add<Eager>(); }},
        {"a subtree switched off", [&] { at("a/c")->setActive(false); }},
        {"the hidden one switched on", [&] { at("off")->setActive(true); }},
        {"a component to be destroyed", [&] { at("a/b")->object()->get<Tracer>()->destroy(); }},
        {"a frame later", [&] { World::step(1 / 60.f); }},
        {"an object destroyed now", [&] { at("a")->object()->destroyNow(); }},
        {"siblings reordered", [&] { at("e")->setSiblingIndex(0); }},
        {"moved to another root", [&] { at("off/hidden")->setParent(other->transform()); }},
        {"a root switched off", [&] { other->setActive(false); }},
        {"a template brought to life", [&] { shelf->setTemplate(false); }},
        {"a clone", [&] { top->clone(); }},
        {"many of one class",
         [&] {
             for (int i = 0; i < 40; ++i) SceneObject::create("many", at("e"))->add<Shouter>();
         }},
        {"the first of them destroyed first",
         [&] {
             for (auto& many : at("e")->children())
                 if (many->name() == "many") many->object()->destroyNow();
         }},
    };
    for (auto& [when, change] : changes) {
        change();
        // a is absent since it is destroyed on the way; these five last to the end.
        const std::vector<Ref<Transform>> places{top->transform(), at("off"), at("e"), other->transform(),
                                                 shelf->transform()};
        expectFoundAsWalked<Tracer>(places, when);
        expectFoundAsWalked<Eager>(places, when);
        expectFoundAsWalked<Walker>(places, when);
        expectFoundAsWalked<Loud>(places, when);
    }
}

TEST_F(Objects, ReparentingKeepsTheWorldPlacementAndRefusesCycles) {
    auto top = SceneData::parse("{Transform: {localPosition: [1, 0, 0], localRotation: [0, 90, 0], localScale: 2}}")
                   ->transform();
    auto other = SceneData::parse("{Transform: {localPosition: [5, 0, 0]}}")->transform();
    other->setParent(top);
    // The offset of 4 along world x is top's forward after its turn of 90 degrees, and the scale
    // of 2 halves it: (0, 0, 2).
    EXPECT_CLOSE(other->localPosition(), Vector3(0, 0, 2), 1e-5f);
    EXPECT_CLOSE(other->worldScale(), Vector3::one, 1e-5f);
    EXPECT_CLOSE(other->worldToLocal().point({5, 0, 1}), Vector3::forward, 1e-5f);
    // With a scale of zero every child point falls on top's own position (1, 0, 0), so the wanted
    // (3, 3, 3) cannot be reached and the result must still be finite.
    top->setLocalScale({});
    other->setPosition({3, 3, 3});
    EXPECT_EQ(other->position(), Vector3::right);
    // other is already a child of top, so this would close a loop; it is refused and logged.
    top->setParent(other);
    EXPECT_EQ(takeErrors(), 1);
}

TEST_F(Objects, ListenersSurviveChangesAndErrorsDuringTheWalk) {
    auto a = SceneObject::create("a")->add<Tracer>(), b = SceneObject::create("b")->add<Tracer>();
    Event<int> event;
    // Runs first, takes b off the list while it is being walked, then raises on a null handle. The
    // walk must go on: b is skipped and a is still called.
    event.add([&](int) {
        event.remove(b.get(), &Tracer::number);
        Ref<Tracer>()->plain();
    });
    // a is added twice with the same method but called once, as the single a.4 shows.
    for (auto& owner : {a, b, a}) event.add(owner.get(), &Tracer::number);
    took();
    event(4);
    EXPECT_EQ(took(), "a.4 ");
    EXPECT_EQ(takeErrors("null reference"), 1);
}

std::string childNames(const Ref<SceneObject>& top) {
    std::string names;
    for (auto& child : top->transform()->childList()) names += child->name() + " ";
    return names;
}

constexpr const char* withWaiting = R"(
name: top
children:
  - {name: a, Tracer: }
  - {name: b, later: true, Tracer: {friendOf: ../d}, children: [{name: b1, Tracer: }]}
  - {name: c, Tracer: }
  - {name: d, later: true, Tracer: }
  - {name: e, later: true, Tracer: })";

TEST_F(Objects, WaitingChildrenComeInTheSecondFrameInTheirPlacesFilledBeforeAnyLives) {
    auto top = SceneData::parse(withWaiting);
    std::string arrivals;
    // Notes for each arrival a minus if inactive and the first letter of the trace. Plain bde
    // therefore means that all three arrive active and before any create has run.
    SceneData::waitingArrives().add(
        [&](const Ref<SceneObject>& o) { arrivals += o->name() + (o->active() ? "" : "-") + trace->substr(0, 1); });
    EXPECT_EQ(childNames(top), "a c ");
    EXPECT_EQ(took(), "a.create a.enable c.create c.enable ");
    step();
    EXPECT_EQ(childNames(top), "a c ");
    EXPECT_EQ(took(), "a.start c.start ");

    // The second frame brings them to their places among a and c, all created before the first of
    // them starts.
    step();
    EXPECT_EQ(childNames(top), "a b c d e ");
    EXPECT_EQ(arrivals, "bde");
    EXPECT_EQ(took(),
              "b.create b.enable b1.create b1.enable d.create d.enable e.create e.enable b.start b1.start d.start "
              "e.start ");
    EXPECT_EQ(top->find<Tracer>("b")->friendOf, top->find("d"));
    EXPECT_FALSE(SceneData::anyWaiting());
}

// Whoever looks for one of them by name gets it, and all that wait come at once, in their places.
TEST_F(Objects, WaitingChildrenAreMadeAtOnceWhenLookedForByName) {
    for (const char* path : {"b", "b/b1", "e"}) {
        auto top = SceneData::parse(withWaiting);
        EXPECT_TRUE(top->find(path)) << path;
        EXPECT_EQ(childNames(top), "a b c d e ") << path;
        took();
        top->destroyNow();
    }
    // One made at once refers to one that waits.
    auto top = SceneData::parse(replaceAll(withWaiting, "{name: c, Tracer: }", "{name: c, Tracer: {friendOf: ../e}}"));
    // Filling c's reference to e brought in all the waiting children while parsing, without a
    // step.
    EXPECT_EQ(childNames(top), "a b c d e ");
    EXPECT_EQ(top->find<Tracer>("c")->friendOf, top->find("e"));
    // findNamed() below searches every root, so this tree must not be left for it to find.
    top->destroyNow();
    // A name that none of them has makes nothing, nor does one looked for elsewhere.
    auto other = SceneData::parse(withWaiting);
    EXPECT_FALSE(other->find("nope"));
    // d waits below top, not below a, so this path does not concern it.
    EXPECT_FALSE(other->find("a/d"));
    EXPECT_FALSE(SceneObject::findNamed("nope"));
    EXPECT_EQ(childNames(other), "a c ");
    EXPECT_EQ(SceneObject::findNamed("b1"), other->find("b/b1")->object());
}

}  // namespace
}  // namespace mavu
