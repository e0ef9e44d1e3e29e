/*
 * Checks that chained builder calls become properties that write the right numbers to plain
 * values, transforms, materials and components. Each test builds a tween, mostly one second long
 * so that seconds equal progress, and the fixture's runTo drives it by hand instead of waiting for
 * frames. Many checks are made half-way, where a wrong start, end or easing shows. A Tween acts as
 * a handle: copies and const ones work on the same run, so a builder call whose result is dropped
 * still adds its property.
 */
#include "engine/media/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"
#include "support/EngineTest.h"
#include "tween/Tweens.h"
#include "tween/builders/ComponentTweenProxies.h"
#include "tween/builders/MaterialTweenProxy.h"
#include "tween/builders/MaterialsProxy.h"
#include "tween/properties/DynamicProperties.h"
#include "tween/properties/FixedProperties.h"

namespace mavu {
namespace {

// Holds a field for each kind of value that the properties move, found by the text given in
// describe. The tests use the defaults as start values, so changing one changes the expected
// half-way numbers.
struct Values {
    float number = 0, numberOffset = 0;
    double precise = 0;
    Vector2 direction{1, 0};
    Rect area;
    Vector4 wind;
    Quaternion turn;
    Color tint = Color::clear;

    static void describe(Class<Values>& c) {
        c.field("number", &Values::number);
        c.field("numberOffset", &Values::numberOffset);
        c.field("precise", &Values::precise);
        c.field("direction", &Values::direction);
        c.field("area", &Values::area);
        c.field("wind", &Values::wind);
        c.field("turn", &Values::turn);
        c.field("tint", &Values::tint);
    }
};

struct Builders : EngineTest {
    static Ref<Transform> node(std::string name = "node", Ref<Transform> parent = nullptr) {
        return SceneObject::create(name, parent)->transform();
    }
    // Every renderer gets a newly made shared material, so a change seen on one renderer cannot
    // have come through a material that it has in common with another.
    static Ref<Renderer> painted(std::string name, Ref<Transform> parent, Color color) {
        Ref<Renderer> renderer = node(name, parent)->add<MeshRenderer>();
        renderer->setSharedMaterial(Material::create("lit"));
        renderer->sharedMaterial()->setColor(color);
        return renderer;
    }
    /// Starts it if need be, and takes it to that many seconds.
    static void runTo(const Tween& tween, float seconds) {
        // A tween that has been built but not started counts as delaying, so the first call starts
        // it and later calls only move it on.
        if (tween.isDelaying()) Tweener::start(tween);
        // _animate takes a step and not a point in time: going from 0.2 to 1 passes 0.8. It
        // returns true once the run is over, and the closing work is then up to the caller.
        if (tween._animate(seconds - tween->currentTime)) tween._finished();
    }

    std::shared_ptr<Values> values = std::make_shared<Values>();
    Ref<Transform> t = node();
};

TEST_F(Builders, FixedEndsAddUpWithOtherChangesAndElseLandExactly) {
    const Tween tween = Tween(values, 1).obj("number").to(10).obj("number").by(5);
    // Both changes were fixed while number was still 0, as 10 and 5. Writing 3 now shifts the
    // result and not the changes, so the run ends at 3 + 10 + 5 = 18.
    values->number = 3;
    runTo(tween, 0.2f);
    // The offset field holds the share of by() alone, 5 * 0.2 = 1; the 2 that to() has added by
    // now is not in it.
    EXPECT_FLOAT_EQ(values->numberOffset, 1);
    runTo(tween, 1);
    EXPECT_FLOAT_EQ(values->number, 18);

    const Tween bouncy = Tween(values, 1).equation().outElastic().obj("number").fromTo(0.7f, 0.1f);
    // 97 steps give rounding errors room to gather. The last one is exactly 97 / 97 = 1, and the
    // value must then equal 0.1f to the bit, hence EXPECT_EQ and not a tolerance.
    for (int i = 1; i <= 97; ++i) runTo(bouncy, float(i) / 97);
    EXPECT_EQ(values->number, 0.1f);

    // A start that is not written when the tween starts: half-way from 1 to 4 the value has gone on by 1.5.
    values->number = 4;
    auto late = std::make_unique<TweenFloatProperty>(values, "number");
    late->From2(1);
    // No end was given, so the value that the field held, 4, serves as the end.
    EXPECT_EQ(late->toValue(), 4);
    runTo(Tween(values, 1).addProperty(std::move(late)), 0.5f);
    EXPECT_EQ(values->number, 5.5f);
}

TEST_F(Builders, EachKindHasItsOwnRule) {
    Tween tween = Tween(values, 1).obj("direction").vTo(Vector2(0, 1)).obj("area").by(Rect(2, 4, 6, 8));
    // An easing holds for the properties added after it: precise runs on inQuad and wind on linear
    // again. inQuad gives 0.25 at half time, so precise, going from 8 to the field's 0, stands at
    // 8 - 8 * 0.25 = 6.
    tween.equation().inQuad().obj("precise").from(8.0).equation().linear().obj("wind").to(Vector4(2, 4, 6, 8));
    // A rectangle is written whole and not added to. The 9s are lost, and the result is the zero
    // rectangle held since the build plus half of the change.
    values->area = {9, 9, 9, 9};
    runTo(tween, 0.5f);
    EXPECT_EQ(values->wind, Vector4(1, 2, 3, 4));
    // The direction is turned along an arc; a straight way would pass through (0.5, 0.5).
    EXPECT_CLOSE(values->direction, Vector2(0.7071f, 0.7071f), 1e-4);
    EXPECT_EQ(values->area, Rect(1, 2, 3, 4));
    EXPECT_EQ(values->precise, 6);

    // An angle turns about the transform's own axis, and may be more than half a turn.
    t->setLocalEulerAngles({0, 0, 90});
    // Three quarters of 360 are 270 degrees. The z turn has laid the transform's up along the
    // world's -x, and turning about that axis brings forward to down. Start and end of a full turn
    // are the same rotation, so blending between the two would move nothing.
    runTo(Tween(t, 1).transform().localRotation().by_angle(360, Vector3::up), 0.75f);
    EXPECT_CLOSE(t->forward(), Vector3::down, 1e-4);

    t->setLocalPosition({2, 0, 0});
    runTo(Tween(t, 1).transform().localPosition().to_bySlerp(Vector3(0, 2, 0)).transform().localScale().y().to(3),
          0.5f);
    // The arc keeps its distance of 2 from the origin, which gives 2 * 0.7071 = 1.4142 on both
    // axes. The scale's y is half-way from 1 to 3, and its x and z must stay untouched.
    EXPECT_CLOSE(t->localPosition(), Vector3(1.4142f, 1.4142f, 0), 1e-3);
    EXPECT_EQ(t->localScale(), Vector3(1, 2, 1));
}

TEST_F(Builders, VelocitiesSetTimeAndDelay) {
    const Vector3 goal(3, 4, 0);
    // Each build must replace the time of 9 and the delay of 1 that the tween is made with. Given
    // a speed and an end, the time is distance / speed: goal is 5 away, so speed 2 takes 2.5.
    // Given a time as well, the vector only sets the direction: speed 10 for 2 seconds covers 20,
    // which is goal * 4. Speed 0 yields time 0, a landing on the goal and one logged error.
    const struct {
        std::function<Tween(TransformTweenProxy)> build;
        float time;
        Vector3 end;
    } cases[]{
        {[&](auto b) { return b.moveTo(2, goal, 0.2f); }, 2.5f, goal},
        {[&](auto b) { return b.moveTo(10, 2, goal, 0.2f); }, 2, goal * 4},
        {[&](auto b) { return b.moveFrom(5, goal, 0.2f); }, 1, Vector3::zero},
        {[&](auto b) { return b.moveFromTo(5, -goal, goal, 0.2f); }, 2, goal},
        {[&](auto b) { return b.moveBy(0.5f, goal, 0.2f); }, 10, goal},
        {[&](auto b) { return b.move(2, 3, Vector3::up, 0.2f); }, 3, {0, 6, 0}},
        {[&](auto b) { return b.z().moveTo(2, -4, 0.2f); }, 2, {0, 0, -4}},
        {[&](auto b) { return b.y().move(2, 3, -1, 0.2f); }, 3, {0, -6, 0}},
        {[&](auto b) { return b.moveTo(0, goal, 0.2f); }, 0, goal},
    };
    for (auto& c : cases) {
        Ref<Transform> mover = node();
        const Tween tween = c.build(Tween(mover, 9, 1).transform().localPosition());
        EXPECT_FLOAT_EQ(tween->time, c.time);
        // A delay is kept as negative time, so it can be read here before the tween starts.
        EXPECT_EQ(tween->currentTime, -0.2f);
        // The delay is taken away so that runTo counts from 0, and 100 lies beyond the longest
        // time of 10, so that every run reaches its close.
        runTo(tween.Delay(0), 100);
        EXPECT_EQ(mover->localPosition(), c.end);
    }
    EXPECT_EQ(takeErrors("velocity <= 0"), 1);

    // A turn at 90 degrees a second, and a channel of a value or a rectangle moved on for a time.
    const Tween turn = Tween(t, 9, 1).transform().localRotation().moveTo(90, Quaternion::euler(0, 180, 0), 0.2f);
    // moveTo1 and moveTo2 take a speed and a time, not an end: 2 * 3 = 6 for the number and 10 * 2
    // = 20 for the panel. The turn above covers its 180 degrees at 90 a second in 2 seconds.
    const Tween count = Tween(values, 9, 1).obj("number").moveTo1(2, 3, 0.2f);
    const Ref<RectTransform> panel = SceneObject::create<RectTransform>()->get<RectTransform>();
    const Tween slide = Tween(panel, 9, 1).rectTransform().anchoredPosition().x().moveTo2(10, 2, 0.2f);
    EXPECT_EQ(Vector3(turn->time, count->time, slide->time), Vector3(2, 3, 2));
    for (const Tween& tween : {turn, count, slide}) {
        EXPECT_EQ(tween->currentTime, -0.2f);
        runTo(tween.Delay(0), 100);
    }
    EXPECT_CLOSE(t->forward(), Vector3::back, 1e-4f);
    EXPECT_EQ(values->number, 6);
    EXPECT_EQ(panel->anchoredPosition(), Vector2(20, 0));
}

TEST_F(Builders, LiveEndsAreFollowedUntilTheirSourceDies) {
    Ref<Transform> goal = SceneObject::create<RectTransform>()->transform();
    float width = 1;
    Tween tween = Tween(t, 1).transform().position().toVector3(goal);
    // The function captures width by reference and is asked while the tween runs, so width must
    // outlive the tween's last step.
    tween.transform().localScale().to([&] { return Vector3(width, 1, 1); });
    goal->setPosition({8, 0, 0});
    width = 5;
    // Both ends were changed after the build. A quarter of the way from 0 to 8 is 2, and so is a
    // quarter of the way from 1 to 5.
    runTo(tween, 0.25f);
    EXPECT_EQ(Vector2(t->position().x, t->localScale().x), Vector2(2, 2));

    destroyNow(goal->object());
    // Two steps follow the death of the goal, yet a single error is expected. The position stays
    // at 2, while the scale, whose source still answers, goes on to 5.
    runTo(tween, 0.5f);
    runTo(tween, 1);
    EXPECT_EQ(Vector2(t->position().x, t->localScale().x), Vector2(2, 5));
    EXPECT_EQ(takeErrors("destroyed"), 1);

    // Rotations stop at their ends where the easing overshoots.
    auto quarterTurn = [] { return Quaternion::euler(0, 90, 0); };
    // At half time outBack2 is at about 1.3, so a turn that followed it freely would go well past
    // 90 degrees.
    runTo(Tween(t, 1).equation().outBack2().transform().rotation().to_bySlerp(quarterTurn), 0.5f);
    EXPECT_CLOSE(t->forward(), Vector3::right, 1e-4);

    Ref<Transform> follower = node();
    // A channel is named by the property's name with the channel's letter behind it. The source is
    // a local object, so it is handed over as borrowed and must stay alive while the channel reads
    // it. Half-way from the follower's 0 to the 2 of t is 1.
    TweenDynamicTransformFloatProperty channel(follower, "positionx"), source(t, "positionx");
    channel.DynamicTo(TweenObject::borrowed(&source)).onLerp(0.5f);
    EXPECT_EQ(follower->position().x, 1);
}

TEST_F(Builders, LiveEndsOfEveryKindComeFromAnotherObjectOrAFunction) {
    const auto goal = std::make_shared<Values>();
    goal->number = 6;
    goal->precise = 8;
    goal->direction = {4, 2};
    goal->area = {2, 4, 6, 8};
    goal->wind = {2, 4, 6, 8};
    goal->turn = Quaternion::euler(0, 90, 0);
    goal->tint = Color::white;
    const auto bySource = std::make_shared<Values>(), byFunction = std::make_shared<Values>();
    // With the default start of (1, 0), half-way to (4, 2) would be (2.5, 1) and not the (2, 1)
    // expected below.
    bySource->direction = byFunction->direction = Vector2::zero;
    const auto slerped = std::make_shared<Values>(), slerpedByFunction = std::make_shared<Values>();

    const Tween sources(bySource, 1), functions(byFunction, 1);
    // When the end is an object, its field of the same name is read, so the goal has to offer each
    // name used here.
    sources.obj("precise").toDouble(goal);
    sources.obj("direction").toVector2(goal);
    sources.obj("area").toRect(goal);
    sources.obj("wind").toVector4(goal);
    sources.obj("turn").toQuaternion(goal);
    sources.obj("tint").toColor(goal);
    functions.obj("number").to([&] { return goal->number; });
    functions.obj("precise").to([&] { return goal->precise; });
    functions.obj("direction").to([&] { return goal->direction; });
    functions.obj("area").to([&] { return goal->area; });
    functions.obj("wind").to([&] { return goal->wind; });
    functions.obj("turn").to([&] { return goal->turn; });
    functions.obj("tint").to([&] { return goal->tint; });
    for (const Tween& tween : {sources, functions, Tween(slerped, 1).obj("turn").toQuaternion_bySlerp(goal),
                               Tween(slerpedByFunction, 1).obj("turn").to_bySlerp([&] { return goal->turn; })})
        runTo(tween, 0.5f);

    EXPECT_EQ(byFunction->number, 3);
    for (const auto& half : {bySource, byFunction}) {
        EXPECT_EQ(half->precise, 4);
        EXPECT_EQ(half->direction, Vector2(2, 1));
        EXPECT_EQ(half->area, Rect(1, 2, 3, 4));
        EXPECT_EQ(half->wind, Vector4(1, 2, 3, 4));
        EXPECT_EQ(half->tint, Color(0.5f, 0.5f, 0.5f, 0.5f));
    }
    // Half of a quarter turn, whether the way is straight or round.
    for (const auto& half : {bySource, byFunction, slerped, slerpedByFunction})
        EXPECT_CLOSE(half->turn * Vector3::forward, Vector3(0.7071f, 0, 0.7071f), 1e-4f);
}

TEST_F(Builders, MistakesAreLoggedOnceAndMoveNothing) {
    // The cases cover an unknown name, for which the known fields are listed, a number given to a
    // rectangle, a rotation asked for an x channel, and targets without the light or renderer that
    // the builder needs.
    const struct {
        std::function<Tween(Tween)> build;
        const char* error;
    } cases[]{
        {[&](Tween w) { return w.Obj(values, "nothing").to(1); }, "property=nothing  _target=Values\n    number\n"},
        {[&](Tween w) { return w.Obj(values, "area").to(1); }, "another kind"},
        {[&](Tween w) { return w.Obj(values, "nothing").toFloat(t); }, "property,  property=nothing  _target=Values"},
        {[&](Tween w) { return w.transform().rotation().x().to(1); }, "property=rotationx"},
        {[&](Tween w) { return w.light().intensity().to(1); }, "Tween.target is not light, target=Transform"},
        {[&](Tween w) { return w.material().MainColor().to(Color::red); }, "is not have renderer"},
    };
    for (auto& c : cases) {
        const Tween tween = c.build(Tween(t, 1));
        // Two steps, because a faulty property that logged on every step would be counted twice.
        runTo(tween, 0.5f);
        runTo(tween, 1);
        EXPECT_EQ(takeErrors(c.error), 1) << c.error;
    }
    EXPECT_EQ(values->area, Rect());
    EXPECT_EQ(t->localRotation(), Quaternion::identity);
}

TEST_F(Builders, MaterialsAreChosenByOwnerAndName) {
    auto red = painted("cube", t, Color::red), blue = painted("cube1", t, Color::blue);
    auto hidden = painted("cube", t, Color::green);
    // Searches below a target pass over inactive objects. This one shares its name with the red
    // cube, so only its state can keep it out.
    hidden->setActive(false);

    runTo(Tween(t, 1).sharedMaterials()._Color().a().to(0), 0.5f);
    EXPECT_EQ(blue->sharedMaterial()->color(), Color::blue.withAlpha(0.5f));
    EXPECT_EQ(hidden->sharedMaterial()->color(), Color::green);

    // Taken before Materials gives the renderer a copy of its own. All changes then go to the
    // copy, and this one must keep its red at 0.
    Ref<Material> shared = blue->sharedMaterial();
    Tween tween = Tween(t, 1).Materials(Tween::Names{"cube1"}).MainColor().to(Color::white);
    tween.Material(red).TextureOffsetProperty("mainTextureOffset").to(Vector2(2, 3)).Material(red)._Metallic().to(1);
    runTo(tween, 1);
    EXPECT_EQ(blue->material()->color(), Color::white);
    EXPECT_EQ(shared->color().r, 0);
    EXPECT_EQ(red->material()->mainTextureOffset(), Vector2(2, 3));
    EXPECT_EQ(red->material()->getFloat("_Metallic"), 1);

    // Here the proxy itself is the target, and its channel b reaches the copies of both renderers.
    // Red still has the alpha of 0.5 that the first tween left, while blue went to white and so
    // back to an alpha of 1.
    runTo(Tween(MaterialsProxy::materialsProxy(t)->_Color(), 1).obj("b").to(0.5f), 1);
    EXPECT_EQ(red->material()->color(), Color(1, 0, 0.5f, 0.5f));
    EXPECT_EQ(blue->material()->color(), Color(1, 1, 0.5f));

    // By a list, by the names of objects, or every one below the target: own copies, or the shared ones.
    const Ref<Material> loose = Material::create("lit");
    Tween more =
        Tween(t, 1).Materials(std::make_shared<Tween::MaterialList>(Tween::MaterialList{loose}))._HighFlash().to(1);
    // Selectors and shader properties differ in spelling: _HighFlash writes "_highFlash" and
    // _OutLine writes "_useOutLine", so the checks below have to use the latter names.
    more.SharedMaterials(Tween::Names{"cube1"}).FloatProperty("_Gloss").to(1).materials()._OutLine().to(2);
    runTo(more, 0.5f);
    EXPECT_EQ(loose->getFloat("_highFlash"), 0.5f);
    // The renderer's copy, made above, has become the material that it shares.
    EXPECT_EQ(Vector2(shared->getFloat("_Gloss"), blue->sharedMaterial()->getFloat("_Gloss")), Vector2(0, 0.5f));
    EXPECT_EQ(Vector2(red->material()->getFloat("_useOutLine"), blue->material()->getFloat("_useOutLine")),
              Vector2(1, 1));
    EXPECT_EQ(hidden->sharedMaterial()->getFloat("_useOutLine"), 0);
}

TEST_F(Builders, MaterialsAreChosenByShaderAndEverySlotCanBeMoved) {
    auto lit = painted("lit", t, Color::red), unlit = painted("unlit", t, Color::red);
    unlit->setSharedMaterial(Material::create("unlit"));
    const Ref<Material> material = lit->sharedMaterial();

    Tween tween = Tween(t, 1).SharedMaterialsByShader(Tween::Names{"lit"})._Cutoff().fromTo(0, 1);
    // An unset vector slot counts as zero, which gives (1, 2, 3, 4) half-way. The emission colour
    // below starts as opaque black instead, which is why its alpha stays at 1.
    tween.Material(material).MatPropertyVector4("_Wind").to(Vector4(2, 4, 6, 8));
    tween.Material(material).MatPropertyTextureScale("_Detail").fromTo(Vector2(1, 1), Vector2(3, 5));
    tween.SharedMaterial(lit)._Color().g().by(1).Material(material).EmissionColor().to(Color::blue);
    // This property moves the alpha channel alone, toward an end that a function gives, while
    // another one moves g of the same colour; neither may undo the other's work. Moving the
    // pointer into addProperty hands ownership to the tween.
    auto alpha =
        std::make_unique<TweenDynamicMaterialColorFloatProperty2>(material, MaterialTweenProxy::_ColorId(), "a");
    alpha->DynamicTo([] { return 0.5f; });
    runTo(tween.addProperty(std::move(alpha)), 0.5f);

    EXPECT_EQ(Vector2(material->getFloat("_Cutoff"), unlit->sharedMaterial()->getFloat("_Cutoff")), Vector2(0.5f, 0));
    EXPECT_EQ(material->getVector("_Wind"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(material->getTextureScale("_Detail"), Vector2(2, 3));
    EXPECT_EQ(material->color(), Color(1, 0.5f, 0, 0.25f));
    EXPECT_EQ(material->getColor("_EmissionColor"), Color(0, 0, 0.5f, 1));

    // Own copies are made from the shared ones as they are now, and leave those alone.
    const Ref<Material> unlitShared = unlit->sharedMaterial();
    Tween own = Tween(t, 1).MaterialsByShader(Tween::Names{"unlit"})._Cutoff().to(1);
    // The search starts at lit, so unlit is not reached although its shader is listed, and its
    // copy stays at 0.5. The copy for lit begins at the 0.5 that the tween above left: 0.5 + 1.5 *
    // 0.5 = 1.25.
    own.MaterialsByShader(lit->transform(), Tween::Names{"lit", "unlit"})._Cutoff().to(2);
    runTo(own, 0.5f);
    EXPECT_EQ(Vector2(unlit->material()->getFloat("_Cutoff"), unlitShared->getFloat("_Cutoff")), Vector2(0.5f, 0));
    EXPECT_EQ(Vector2(lit->material()->getFloat("_Cutoff"), material->getFloat("_Cutoff")), Vector2(1.25f, 0.5f));

    // A spherical move takes the time that its speed gives it.
    t->setLocalPosition({2, 0, 0});
    auto arc = std::make_unique<TweenVector3SlerpProperty>(t, "localPosition");
    arc->To({0, 2, 0});
    const Tween swing(t, 9);
    EXPECT_EQ(TweenVector3SlerpProperty::AddToTween(std::move(arc), swing, 1).toValue(), Vector3(0, 2, 0));
    // A quarter circle of radius 2 is about 3.14 long. At speed 1 the time has to lie between
    // these bounds, and the 9 given at first must be gone.
    EXPECT_GT(swing->time, 2);
    EXPECT_LT(swing->time, 9);
    runTo(swing, swing->time);
    EXPECT_CLOSE(t->localPosition(), Vector3(0, 2, 0), 1e-4f);
}

// The builders name properties by text, so only running them shows that the components offer those names.
TEST_F(Builders, EverySelectorNamesAPropertyOfItsKind) {
    const Ref<Transform> all = SceneObject::create<RectTransform>()->transform();
    all->add<AudioSource>()->add<Light>()->add<Camera>()->add<SpriteRenderer>();
    const Tween tween(all, 1);
    for (int p = 0; p <= 7; ++p) tween.audio().setProperty(p).to(1);
    for (int p : {2, 3, 4}) tween.light().setProperty(p).to(1);
    for (int p : {1, 3, 5, 6, 8, 9}) tween.camera().setProperty(p).by(0.1f);
    for (int p : {0, 2, 3, 4, 5, 6, 7})
        tween.rectTransform().setProperty(p).by(Vector2::one).rectTransform().setProperty(p).y().by(1);
    for (int p : {0, 1, 2, 3, 6, 7, 8, 9}) tween.transform().setProperty(p).to(Vector3::one);
    tween.light().areaSize().vTo(Vector2::one).spriteRenderer().color().to(Color::red);
    tween.camera().backgroundColor().to(Color::red).camera().pixelRect().to(Rect(0, 0, 9, 9));
    tween.rectTransform().anchoredPosition3D().to(Vector3::one).transform().rotation().by(Quaternion::identity);
    runTo(tween, 1);
    // The loops add 8 audio, 3 light, 6 camera, 14 rectangle (a whole and a y channel for each of
    // 7) and 8 transform properties; the 6 named ones make it 45. Adding a selector above means
    // raising this number.
    EXPECT_EQ(tween.propertyCount(), 45);
    EXPECT_EQ(takeErrors("property"), 0);
}

TEST_F(Builders, ReachTheEnginesComponents) {
    Ref<Image> image = SceneObject::create<RectTransform>()->add<Image>();
    Ref<Light> light = t->add<Light>();
    Ref<Camera> camera = t->add<Camera>();
    Tween tween = Tween(image, 1).image().color().to(0).image().fillAmount().to(0);
    // moveBy sets the time of the whole tween. (30, 40) is 50 long, so at speed 50 it takes 1
    // second, the time the tween already had, and the other properties keep their pace. Half-way
    // it has added (15, 20) to the size of 100 by 100.
    tween.rectTransform().anchoredPosition().y().to(40).rectTransform().sizeDelta().moveBy(50, Vector2(30, 40), 0);
    // Selectors such as Light(t) and Camera(t) take the object to change, where light() and
    // camera() use the tween's target. One tween on the image can so move components of other
    // objects.
    tween.Light(t).setProperty(2).to(3).Camera(t).far().to(100).Camera(t).rect().to(Rect(0, 0, 0.5f, 1));
    runTo(tween, 0.5f);
    EXPECT_EQ(Vector2(image->color().a, image->fillAmount()), Vector2(0.5f, 0.5f));
    EXPECT_EQ(image->rectTransform().anchoredPosition(), Vector2(0, 20));
    EXPECT_EQ(image->rectTransform().size(), Vector2(115, 120));
    // Half-way from 1 to 3, from 1000 to 100 and from 1 to 0.5.
    EXPECT_EQ(Vector3(light->intensity(), camera->farClipPlane(), camera->rect().width), Vector3(2, 550, 0.75f));

    Ref<Text> text = SceneObject::create<RectTransform>()->add<Text>();
    // The value is 2.5 at this point, but an int value shows no fraction.
    runTo(Tween(text, 1).text().intValueFromTo(0, 5), 0.5f);
    EXPECT_EQ(text->text(), "2");
    // Without a given start the number is read from the text itself, here the "2" just shown, so
    // the text must hold a number beforehand.
    runTo(Tween(text, 1).text().format("F2").floatValueTo(3), 0.5f);
    EXPECT_EQ(text->text(), "2.50");
    runTo(Tween(t, 1).Text(text).floatValueFromTo(1, 2), 0.5f);
    EXPECT_EQ(text->text(), "1.5");
    text->setText("2");
    runTo(Tween(t, 1).Text(text).intValueTo(6), 0.5f);
    EXPECT_EQ(text->text(), "4");

    const Ref<AudioSource> source = t->add<AudioSource>();
    t->object()->setTag("MainCamera");
    // CameraMain finds the camera by the tag set above, not through the image. The far plane goes
    // on from the 550 it was left at: half-way to 1100 is 825.
    runTo(Tween(image, 1).Audio(t).volume().to(0).CameraMain().far().to(1100), 0.5f);
    EXPECT_EQ(Vector2(source->volume, camera->farClipPlane()), Vector2(0.5f, 825));
}

}  // namespace
}  // namespace mavu
