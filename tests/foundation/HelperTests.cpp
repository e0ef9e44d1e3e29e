/*
 * Checks the foundation's small static helpers and the components that go with them: texts and
 * sprites, rectangles, geometry, arrays, random choices, layouts, physics queries, particles and
 * diagnostics. Each test builds the little scene it needs, calls the helpers and compares the
 * results with values worked out by hand. Many helpers log an error instead of throwing, so the
 * tests collect the expected messages with takeErrors, which also removes them. Debug lines and
 * destroyed effects are looked at only after the engine has stepped on.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"
#include "foundation/FoundationTest.h"
#include "foundation/NodusEx.h"
#include "foundation/diagnostics/ButtonAttribute.h"
#include "foundation/diagnostics/PrintInfo.h"
#include "foundation/diagnostics/RectToCanvasPosition.h"
#include "foundation/helpers/ArrayTools.h"
#include "foundation/helpers/Bounding.h"
#include "foundation/helpers/GeometryEx.h"
#include "foundation/helpers/RandomExt.h"
#include "foundation/helpers/SpriteEx.h"
#include "foundation/helpers/TextEx.h"
#include "foundation/helpers/TransformEx.h"
#include "foundation/helpers/VyAlignment.h"
#include "foundation/physics/ParticleSystemEx.h"
#include "foundation/physics/PhysicsEx.h"

namespace mavu {
namespace {

using testing::ElementsAre;
using Helpers = FoundationTest;
using Ints = std::vector<int>;

TEST_F(Helpers, TextsAndSpritesAreFoundBelowANode) {
    const Ref<SceneObject> row = SceneData::parse(R"(
        name: row
        RectTransform:
        children:
          - {name: sign, TextMesh: {text: "12"}}
          - {name: label, active: false, Text: {}}
          - {name: icon, Image: {}})");
    TextEx::autoSetText(row, 540.5f);
    // Setting reaches the label's Text although it is inactive, and leaves the sign alone: the
    // next line still reads 12 from it.
    EXPECT_EQ(row->find<Text>("label")->text(), "540.5");
    EXPECT_EQ(TextEx::autoGetText2Int(row), 12);
    // The label now holds 540.5, which is no whole number, so reading it as one throws. A path
    // that leads nowhere only logs an error and gives 0.
    EXPECT_THROW(TextEx::autoGetText2Int(row, "label"), std::invalid_argument);
    EXPECT_EQ(TextEx::autoGetText2Float(row, "nowhere"), 0);
    EXPECT_EQ(takeErrors("can not find hierarchy=nowhere"), 1);
    TextEx::autoSetText(row, "icon", "x");
    EXPECT_EQ(takeErrors("can not find text component!"), 1);

    const Ref<Sprite> sprite = make<Sprite>(), other = make<Sprite>();
    SpriteEx::autoSetSprite(row, sprite, Color::red);
    EXPECT_EQ(SpriteEx::autoGetSprite(row), sprite);
    EXPECT_EQ(row->find<Image>("icon")->color(), Color::red);
    SpriteEx::autoSetSprite(row, "icon", other);
    SpriteEx::autoSetSprite(row, "nowhere", sprite);
    EXPECT_EQ(row->find<Image>("icon")->sprite(), other);
    // Setting a sprite without a colour keeps the red from before.
    EXPECT_EQ(row->find<Image>("icon")->color(), Color::red);
    // The same message was counted and taken above, so this is the new one alone.
    EXPECT_EQ(takeErrors("can not find hierarchy=nowhere"), 1);

    // Several texts at once are not told apart yet; the log names where they were asked for.
    TextEx::autoSetTexts(row, {"1", "2"});
    EXPECT_TRUE(TextEx::autoGetTexts(row).empty());
    EXPECT_EQ(takeErrors("//todo...  in row"), 2);
}

TEST_F(Helpers, AWorldRectangleTakesInAPivotThatLiesOutside) {
    const Ref<RectTransform> rt = SceneObject::create<RectTransform>()->get<RectTransform>();
    rt->setPivot({-1, 0.5f});
    TransformEx::setAnchoredPositionY(rt, 10);
    TransformEx::setLocalScaleY(rt, 2);
    // With the pivot at -1 the 100 wide rectangle spans x 100 to 200, and taking in the pivot at 0
    // makes it 200 wide. In y the doubled height reaches from 10 - 100 to 10 + 100.
    EXPECT_EQ(TransformEx::getWorldRect(rt), Rect(0, -90, 200, 200));
    // The corners, unlike the rectangle above, leave the pivot out: the upper left one is at x
    // 100.
    EXPECT_EQ(rt->add<RectToCanvasPosition>()->GetScreenRect(rt)[1], Vector3(100, 110, 0));

    const Ref<RectToCanvasPosition> watcher = rt->add<RectToCanvasPosition>();
    // A new watcher counts as changed until its first step. After that it reports a move until the
    // next step has taken it in.
    EXPECT_TRUE(watcher->hasChanged());
    step();
    EXPECT_FALSE(watcher->hasChanged());
    TransformEx::setAnchoredPositionY(rt, 20);
    EXPECT_TRUE(watcher->hasChanged());
    step();
    EXPECT_FALSE(watcher->hasChanged());

    // A world angle is set under a turned parent, and the other two stay.
    const Ref<Transform> parent = SceneObject::create("parent")->transform();
    const Ref<Transform> child = SceneObject::create("child", parent)->transform();
    parent->setLocalEulerAngles({0, 30, 0});
    child->setLocalEulerAngles({10, 0, 0});
    TransformEx::setEulerAnglesY(child, 90);
    EXPECT_CLOSE(child->eulerAngles(), Vector3(10, 90, 0), 1e-3f);
    // The world angle of 90 less the parent's 30 leaves 60, and the tilt of 10 is untouched.
    EXPECT_CLOSE(child->localEulerAngles(), Vector3(10, 60, 0), 1e-3f);
}

TEST_F(Helpers, GeometryAgreesWithRotationsAndWindings) {
    const Quaternion q = Quaternion::euler(20, 50, 110);
    Vector3 x, y, z;
    QuaternionEx::ToAxes(q, x, y, z);
    // The three axes are the turned unit vectors, so weighting them by 1, 2 and 3 must give the
    // same as turning (1, 2, 3).
    EXPECT_CLOSE(x + y * 2 + z * 3, q * Vector3(1, 2, 3), 1e-5f);

    const Vector2 a{0, 0}, b{4, 0}, c{0, 4}, onEdge{2, 0};
    // In two dimensions a point on an edge is inside only if the corners run counter-clockwise;
    // swapping b and c turns the answer round.
    EXPECT_TRUE(Triangle::isPointIn(onEdge, a, b, c));
    EXPECT_FALSE(Triangle::isPointIn(onEdge, a, c, b));
    // The point floats 9 above the triangle's plane and still counts, so only its position across
    // the plane matters. (3, 3) lies beyond the slanted edge, where x + y is 4.
    EXPECT_TRUE(Triangle::isPointIn(Vector3(1, 1, 9), Vector3(a), Vector3(c), Vector3(b)));
    EXPECT_FALSE(Triangle::isPointIn(Vector3(3, 3, 0), Vector3(a), Vector3(c), Vector3(b)));

    // Zero is a squared length below a thousandth.
    EXPECT_TRUE(Vector3Ex::isZero({0.03f, 0, 0}) && !Vector3Ex::notZero({0.03f, 0, 0}));
    // Three times 0.02 squared is 0.0012, just above the limit, while 0.03 squared above is
    // 0.0009.
    EXPECT_TRUE(Vector3Ex::notZero({0.02f, 0.02f, 0.02f}));
}

TEST_F(Helpers, ArrayToolsGiveNewArrays) {
    using A = ArrayTools;
    // Constant and used by nearly every case, so each result has to be a new array.
    const Ints v{1, 2, 3, 4};
    // Shl and Shr swap an element with its left or right neighbour, and Shl does nothing at index
    // 0. Shift moves a run and stops at the ends: moving the first two by 9 gives {3, 4, 1, 2}. A
    // count that is too long is cut for Shift and Update, where Update from index 2 gives 3 * 2
    // and 4 * 3. RemoveAt refuses such a range, returns the array as it was and logs an error.
    // Remove takes out the first match only, RemoveAll every one.
    const std::pair<Ints, Ints> cases[] = {
        {A::Concat(v, Ints{5}, Ints{6}), {1, 2, 3, 4, 5, 6}},
        {A::Create(3, [](int i) { return i * i; }), {0, 1, 4}},
        {A::Push(A::PushLast(v, 9), 0), {0, 1, 2, 3, 4, 9}},
        {A::Pop(A::PopLast(v, 2)), {2}},
        {A::RemoveRange(v, 1, 2), {1, 4}},
        {A::Remove(Ints{1, 2, 1}, 1), {2, 1}},
        {A::RemoveAll(Ints{1, 2, 1}, 1), {2}},
        {A::Shl(v, 0), v},
        {A::Shl(v, 3), {1, 2, 4, 3}},
        {A::Shr(v, 0), {2, 1, 3, 4}},
        {A::Shift(v, 0, 2, 9), {3, 4, 1, 2}},
        {A::Shift(v, 2, 9, -1), {1, 3, 4, 2}},
        {A::SubArray(v, 1, 2), {2, 3}},
        {A::Sow(v, 0, 2, 1, 2, false), {1, 2, 0, 0, 3, 4}},
        {A::Update(
             v, [](int e, int i) { return e * i; }, 2, 3),
         {1, 2, 6, 12}},
        {A::RemoveAt(v, 3, 2), v},
    };
    for (const auto& [result, wanted] : cases) EXPECT_EQ(result, wanted);
    EXPECT_EQ(takeErrors("start=3  count=2"), 1);
    // Only the two elements from index 1 may change places, which leaves two possible results.
    EXPECT_THAT(A::Shuffle(v, 1, 2), testing::AnyOf(v, Ints{1, 3, 2, 4}));
}

TEST_F(Helpers, ChoicesFollowTheirWeightsAndShufflesKeepEveryElement) {
    Ints counts(3);
    // The weights 1, 0 and 3 give the first item a quarter of the draws, 1000 of 4000. The fourth
    // weight has no item and must be ignored; if it counted, the first item would come up only
    // about 39 times.
    for (int i = 0; i < 4000; ++i) ++counts[RandomExt<int>::weightedChoice(Ints{0, 1, 2}, {1, 0, 3, 99})];
    // The standard deviation here is about 27, so a margin of 100 seldom fails by chance.
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_EQ(counts[1], 0);
    // Without items the result is an index, and weights that are all zero give the first.
    EXPECT_EQ(RandomExt<>::weightedChoice(Ints{0, 0}), 0);
    int heads = 0;
    for (int i = 0; i < 4000; ++i) heads += RandomExt<int>::splitChance();
    EXPECT_NEAR(heads, 2000, 150);

    Ints list{1, 2, 3, 4, 5};
    EXPECT_THAT(RandomExt<int>::shuffle(list), testing::UnorderedElementsAre(1, 2, 3, 4, 5));
    // The shuffle empties the list it is given, so a caller must go on with the returned one.
    EXPECT_TRUE(list.empty());
}

TEST_F(Helpers, RandomPositionsStayInsideAnOffsetVolume) {
    const Ref<SceneObject> object = SceneData::parse(
        "{name: v, Transform: {localPosition: [0, 9, 0]}, BoundingBox: {center: [5, 0, 0]}, BoundingSphere: {sphere: "
        "{center: [5, 0, 0]}}}");
    // Asking for the base type finds the box and the sphere alike. Both have their centre at the
    // object's (0, 9, 0) plus their own (5, 0, 0).
    for (const Ref<Bounding>& volume : object->getAll<Bounding>())
        for (int i = 0; i < 50; ++i) EXPECT_CLOSE(volume->randomPosition(), Vector3(5, 9, 0), 0.5f);
    const Ref<BoundingRadius> ball = SceneData::parse(
                                         "{name: b, Transform: {localPosition: [1, 0, 0]}, BoundingRadius: "
                                         "{radius: 2}}")
                                         ->get<BoundingRadius>();
    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(distance(object->get<BoundingSphere>()->randomOnUnitSpherePosition(), {5, 9, 0}), 0.5f, 1e-4f);
        // This volume has no offset, so the points lie at its radius around the object itself.
        EXPECT_NEAR(distance(ball->randomOnUnitSpherePosition(), {1, 0, 0}), 2, 1e-4f);
    }

    // A collider's box is placed in the world, but neither turned nor scaled with its object.
    object->transform()->setLocalEulerAngles({0, 45, 0});
    object->transform()->setLocalScale(Vector3::one * 3);
    const Ref<BoxCollider> box = object->add<BoxCollider>();
    box->center = {5, 0, 0};
    box->size = {2, 0, 4};
    const Sphere shell{{1, 2, 3}, 2};
    for (int i = 0; i < 50; ++i) {
        const Vector3 p = BoundsEx::getRandomPoint(box);
        // Had the turn and the scale been applied, the centre would have left x = 5. The height is
        // exactly 9 because the box has no extent in y.
        EXPECT_TRUE(p.x >= 4 && p.x <= 6 && p.y == 9 && p.z >= -2 && p.z <= 2) << p;
        // Despite the method's name the points lie at the sphere's own radius of 2, not at 1.
        EXPECT_NEAR(distance(shell.randomOnUnitSphere(), shell.center), 2, 1e-4f);
    }
}

TEST_F(Helpers, ItemsAreLaidOutInRowsAndRings) {
    VyAlignment::List items;
    for (const char* name : {"10", "2", "3"}) items.push_back(SceneObject::create(name)->transform());
    // Kept apart because the layout helpers sort the list itself, so ten does not stay in front.
    const Ref<Transform> ten = items.front();
    VyAlignment::updateItemsOnCenter(items, VyAlignment::SortType::NameToInt, {2, 0, 0});
    // Three items 2 apart around the origin stand at -2, 0 and 2. Sorted as numbers 10 comes last;
    // sorted as text it would come first.
    EXPECT_EQ(ten->localPosition(), Vector3(2, 0, 0));
    VyAlignment::alignmentOnNegaDir(items, VyAlignment::SortType::NameToInt, {0, -1, 0});
    // The row runs against the given direction, which puts ten two steps up instead of down.
    EXPECT_EQ(ten->localPosition(), Vector3(0, 2, 0));

    VyAlignment::rotateAround(items, 90, {}, {0, 0, 2}, true);
    // Item 0 stands at the offset (0, 0, 2) and item 1 a turn of 90 degrees further, at (2, 0, 0),
    // looking back at the centre.
    EXPECT_CLOSE(items[1]->position(), Vector3(2, 0, 0), 1e-4f);
    EXPECT_CLOSE(items[1]->forward(), Vector3::left, 1e-4f);

    // Numbers rise along a row that runs towards +x, and fall along any other.
    std::ranges::reverse(items);
    VyAlignment::alignment(items, VyAlignment::SortType::NameToInt, {3, 0, 0});
    EXPECT_EQ(items.back(), ten);
    // The row starts at the origin: 2 at 0, 3 at 3 and 10 at 6.
    EXPECT_EQ(ten->localPosition(), Vector3(6, 0, 0));
    VyAlignment::alignment(items, VyAlignment::SortType::NameToInt, {0, 0, 3});
    EXPECT_EQ(items.front(), ten);
    EXPECT_EQ(ten->localPosition(), Vector3::zero);
    EXPECT_EQ(items.back()->localPosition(), Vector3(0, 0, 6));
}

TEST_F(Helpers, QueriesAlongASegmentCanPassRigidBodies) {
    const Ref<SceneObject> scene = SceneData::parse(R"(
        name: scene
        children:
          - {name: body, Transform: {localPosition: [0, 0, 2]}, Rigidbody: {}, children: [{name: part, BoxCollider: {}}]}
          - {name: wall, Transform: {localPosition: [0, 0, 4]}, BoxCollider: {}}
          - {name: side, Transform: {localPosition: [3, 0, 3]}, BoxCollider: {}})");
    RaycastHit hit;
    EXPECT_TRUE(PhysicsEx::raycastExcludeRigidbody({}, {0, 0, 9}, hit));
    // The body's box at z 2 is nearer but is passed over, and the wall's face is at 4 - 0.5.
    EXPECT_NEAR(hit.distance, 3.5f, 0.01f);
    // The cast ends at z 3, short of the wall, and a miss also clears the hit.
    EXPECT_FALSE(PhysicsEx::sphereCastExcludeRigidbody({}, {0, 0, 3}, 0.1f, hit) || hit.collider);
    // Only the body's part lies within reach of this ball, and it still takes up an entry in the
    // result.
    EXPECT_EQ(PhysicsEx::overlapSphereExcludeRigidbody({0, 0, 2}, 1).size(), 1u);
    // The angle is the cone's full opening. The side box lies 45 degrees off the axis, so 90 just
    // takes it in and 89, with 44.5 to each side, does not.
    for (const auto& [angle, count] : {std::pair(90.f, 3), {89.f, 2}}) {
        int found = 0;
        // Entries may be null, so the colliders are counted and not the length of the result.
        for (const Ref<Collider>& collider : PhysicsEx::overlapCone({}, Vector3::forward, angle, 9))
            found += bool(collider);
        EXPECT_EQ(found, count);
    }

    const Ref<Rigidbody> body = scene->find<Rigidbody>("body");
    // The body is swept from the position given and not from its own, so it meets the box at x 3.
    // Afterwards it must be back where it was.
    EXPECT_TRUE(PhysicsEx::sweepTest(body, {3, 0, 0}, Vector3::forward, hit, 9));
    EXPECT_EQ(hit.collider->name(), "side");
    EXPECT_EQ(body->position(), Vector3(0, 0, 2));

    Graphics::showDebugLines(true);
    PhysicsEx::raycastAllAndDraw({}, {0, 0, 9});
    step();
    // One line is drawn for the whole query, however many colliders it met.
    EXPECT_THAT(Graphics::debugLines(), ElementsAre(testing::Field(&Graphics::DebugLine::color, Color::red)));
}

TEST_F(Helpers, SegmentsPlanesAndSweepsAnswerLikeTheirRaysAndAreDrawnByWhatTheyMet) {
    const Ref<SceneObject> scene = SceneData::parse(R"(
        name: scene
        children:
          - {name: body, Transform: {localPosition: [0, 0, -3]}, Rigidbody: {}, children: [{name: part, BoxCollider: {}}]}
          - {name: wall, Transform: {localPosition: [0, 0, 4]}, BoxCollider: {}})");
    RaycastHit hit;
    EXPECT_TRUE(PhysicsEx::raycast({}, {0, 0, 9}, hit));
    EXPECT_EQ(hit.collider->name(), "wall");
    EXPECT_NEAR(hit.distance, 3.5f, 0.01f);
    // The segment ends at z 3, before the wall's face at 3.5, and the earlier hit must not linger.
    EXPECT_FALSE(PhysicsEx::raycast({}, {0, 0, 3}, hit) || hit.collider);
    // A ball of radius 0.5 meets the wall's face half a metre sooner.
    EXPECT_TRUE(PhysicsEx::sphereCast({}, {0, 0, 9}, 0.5f, hit));
    EXPECT_NEAR(hit.distance, 3, 0.01f);

    const Ref<Rigidbody> body = scene->find<Rigidbody>("body");
    const PhysicsEx::Hits swept = PhysicsEx::sweepTestAll(body, {}, Vector3::forward, 9);
    // The body's own box is not reported.
    ASSERT_EQ(swept.size(), 1u);
    EXPECT_EQ(swept[0].collider->name(), "wall");
    // The swept box starts around the origin with its front at 0.5, so it travels 3 to the face at
    // 3.5.
    EXPECT_NEAR(swept[0].distance, 3, 0.01f);
    EXPECT_EQ(body->position(), Vector3(0, 0, -3));

    const Plane plane = Plane::through({0, 0, 2}, Vector3::back);
    Vector3 point{1, 1, 1};
    EXPECT_TRUE(PhysicsEx::raycast(plane, Ray{{1, 0, 0}, Vector3::forward}, point));
    EXPECT_EQ(point, Vector3(1, 0, 2));
    // The point (0, 0, 1) does not reach the plane at z 2 and there is still a hit: for planes it
    // gives the direction and no end.
    EXPECT_TRUE(PhysicsEx::raycast(plane, {}, {0, 0, 1}, point));
    EXPECT_EQ(point, Vector3(0, 0, 2));
    EXPECT_FALSE(PhysicsEx::raycast(plane, Ray{{}, Vector3::right}, point));
    EXPECT_EQ(point, Vector3::zero);
    // Set to something else first, so that the zero below comes from this miss and not from the
    // one before.
    point = Vector3::one;
    EXPECT_FALSE(PhysicsEx::raycast(plane, {0, 0, 3}, {0, 0, 4}, point));
    EXPECT_EQ(point, Vector3::zero);

    Graphics::showDebugLines(true);
    EXPECT_TRUE(PhysicsEx::raycastAndDraw({}, {0, 0, 9}, hit));
    EXPECT_FALSE(PhysicsEx::raycastAndDraw(Ray{{}, Vector3::up}, hit, 9));
    EXPECT_TRUE(PhysicsEx::sphereCastAndDraw({}, {0, 0, 9}, 0.5f, hit));
    // The line runs from behind the body to beyond the wall, so it meets both.
    EXPECT_EQ(PhysicsEx::sphereCastAllAndDraw({0, 0, -9}, {0, 0, 9}, 0.5f).size(), 2u);
    PhysicsEx::debugDraw(Ray{{0, 1, 0}, Vector3::right}, Color::green);
    int inCone = 0;
    for (const Ref<Collider>& collider : PhysicsEx::overlapConeAndDraw({}, Vector3::forward, 10, 9))
        inCone += collider->name() == "wall";
    EXPECT_EQ(inCone, 1);
    EXPECT_EQ(takeErrors("todo... draw debugger line!"), 1);
    step();
    std::vector<Color> colors;
    for (const Graphics::DebugLine& line : Graphics::debugLines()) colors.push_back(line.color);
    // The lines come in the order of the calls: yellow for a hit, white for a miss, red for a
    // query for all hits, and the colour asked for when a ray is drawn directly.
    EXPECT_THAT(colors, ElementsAre(Color::yellow, Color::white, Color::yellow, Color::red, Color::green));
    // The missed ray is drawn over the whole distance of 9, and a ray drawn without a distance is
    // one unit long.
    EXPECT_EQ(Graphics::debugLines()[1].to, Vector3(0, 9, 0));
    EXPECT_EQ(Graphics::debugLines()[4].to, Vector3(1, 1, 0));
}

TEST_F(Helpers, AnEffectIsDestroyedOnlyWhenItsParticlesAreGone) {
    const char* effect = "{name: fx, ParticleSystem: {duration: 0.5, lifetime: 1, variation: 0}}";
    const Ref<SceneObject> stopped = SceneData::parse(effect), automatic = SceneData::parse(effect);
    automatic->add<AutoDestroyParticleSystem>();
    NodusEx::stopAndDestroyFx(stopped);
    // Particles are emitted for 0.5 seconds and live for 1, so the last are gone by about 1.5. The
    // two looks, at 1.2 and 1.8 seconds, stand on either side of that.
    wait(1.2f);
    EXPECT_TRUE(stopped && automatic && ParticleSystemEx::psAlive(stopped));
    wait(0.6f);
    EXPECT_FALSE(stopped || automatic);

    // Stopping lets the particles that are out live on; only the root's own system and those below it are reached.
    const Ref<SceneObject> root = SceneData::parse(
        "{name: root, ParticleSystem: {playOnAwake: false, lifetime: 1, variation: 0}, children: [{name: spark, "
        "ParticleSystem: {playOnAwake: false}}]}");
    const Ref<SceneObject> holder = SceneObject::create("holder");
    root->transform()->setParent(holder->transform());
    ParticleSystemEx::psPlay(holder);
    // The holder has no particle system of its own, so playing it does not reach the one below.
    EXPECT_FALSE(root->get<ParticleSystem>()->isPlaying());
    ParticleSystemEx::psPlay(root);
    wait(0.5f);
    EXPECT_TRUE(root->find<ParticleSystem>("spark")->isPlaying());
    ParticleSystemEx::psStop(root);
    const int left = root->get<ParticleSystem>()->particleCount();
    EXPECT_GT(left, 0);
    wait(0.3f);
    // After 0.8 seconds in all no particle has reached its lifetime of 1, so the count is
    // unchanged if stopping removes none.
    EXPECT_EQ(root->get<ParticleSystem>()->particleCount(), left);
    wait(2.5f);
    EXPECT_FALSE(ParticleSystemEx::psAlive(root));
}

TEST_F(Helpers, DiagnosticsTellOfCamerasAndShaders) {
    const Ref<SceneObject> scene = SceneData::parse(R"(
        name: scene
        tag: MainCamera
        Camera:
        PrintInfo:
        children:
          - {name: ahead, Transform: {localPosition: [0, 0, 5]}, MeshFilter: {mesh: cube}, MeshRenderer: {material: {shader: lit}}}
          - {name: behind, Transform: {localPosition: [0, 0, -5]}, MeshFilter: {mesh: cube}, MeshRenderer: {material: {shader: lit}}})");
    EXPECT_EQ(takeInfos("\norbelVersion="), 1);
    EXPECT_EQ(takeInfos("pixelWidth=1280"), 1);
    PrintAllShaderNames::printShaderNames({scene->transform()});
    // Both renderers use the same shader, which this list names once; the longer one below has a
    // line for each renderer.
    EXPECT_EQ(takeInfos("Searched 1 shaders : \n    lit\n"), 1);
    PrintAllShaderNames::printAllShaderNames({scene->transform()});
    EXPECT_EQ(takeInfos("Searched 2 shaders : \n    shader.name: lit    transform.name: ahead\n"
                        "    shader.name: lit    transform.name: behind\n"),
              1);
    EXPECT_EQ(ButtonAttribute::of("PrintInfo", "printAllInfo")->_areaName, "__EndArea__");

    // The camera stands at the origin and looks along +z, so the cube at 5 is in view and the one
    // at -5 is behind it.
    EXPECT_TRUE(NodusEx::isVisibleFrom(scene->find("ahead"), Camera::main()));
    EXPECT_FALSE(NodusEx::isVisibleFrom(scene->find("behind"), Camera::main()));
    EXPECT_TRUE(NodusEx::testPointInFrustum(Camera::main(), {0, 0, 5}));
    EXPECT_FALSE(NodusEx::testPointInFrustum(Camera::main(), {0, 0, -5}));
    // A point on a plane is outside it.
    const std::array planes{Plane{Vector3::up, 0}, Plane{Vector3::right, 1}};
    // The planes ask for y > 0 and x + 1 > 0. (0, 1, 0) gives 1 for both, while each of the next
    // two points gives 0 for one of them.
    EXPECT_TRUE(NodusEx::testPointInPlanes(planes, {0, 1, 0}));
    EXPECT_FALSE(NodusEx::testPointInPlanes(planes, {-1, 1, 0}));
    EXPECT_FALSE(NodusEx::testPointInPlanes(planes, {0, 0, 0}));
}

}  // namespace
}  // namespace mavu
