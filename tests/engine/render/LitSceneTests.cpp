/*
 * Draws a small scene of a ball, a floor, a light and a camera, and checks the pictures by reading
 * single pixels, by comparing whole bitmaps or by counting the work done. Each test starts from
 * the fixture's scene, changes something, has it drawn and looks again. Many tests compare two
 * pictures of the same scene, one with and one without the thing in question, so that little
 * depends on absolute colours. The counters in Rendering::statistics() show what was drawn afresh
 * and what was kept, while a comparison with a picture drawn whole shows that the kept parts are
 * still right.
 */
#include "RenderTest.h"
#include "engine/core/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/Bloom.h"
#include "engine/render/effects/DaySky.h"
#include "engine/render/effects/Highlighter.h"
#include "engine/render/effects/LensProjection.h"
#include "engine/render/effects/ReflectionProbe.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/MeshCache.h"

namespace mavu {
namespace {

/// The largest difference of a level between the screen as it was kept and as it is drawn whole.
int worstAgainstWhole() {
    // The kept screen is read before the whole one is drawn, as declarators are initialised from
    // left to right.
    const Bitmap kept = Rendering::readScreen(), whole = Rendering::readScreenWhole();
    int worst = 0;
    for (size_t i = 0; i < kept.pixels.size(); ++i) worst = std::max(worst, std::abs(kept.pixels[i] - whole.pixels[i]));
    return worst;
}

/// A ball one metre above a floor, lit from straight above.
class LitScene : public RenderTest {
protected:
    // The ball's radius is 0.5, so it spans heights 0.8 to 1.8. The light's type and shadows are
    // not given here; a test that depends on them sets them itself.
    Ref<SceneObject> root = SceneData::parse(R"(
        Environment: {skybox: skybox}
        children:
          - name: camera
            tag: MainCamera
            Transform: {localPosition: [0, 2, -4], localRotation: [18, 0, 0]}
            Camera: {fieldOfView: 50}
          - name: light
            Transform: {localPosition: [0, 3, 0], localRotation: [90, 0, 0]}
            Light: {spotAngle: 90}
          - {name: floor, MeshFilter: {mesh: plane}, MeshRenderer: {material: shadowCatcher}}
          - name: ball
            Transform: {localPosition: [0, 1.3, 0]}
            MeshFilter: {mesh: sphere}
            MeshRenderer: {material: lit})");
    // These members look things up in the parsed scene and are initialised in the order of
    // declaration, so they have to stay below root.
    Ref<Camera> camera = Camera::main();
    Ref<Light> light = root->find<Light>("light");
    Ref<MeshRenderer> ball = root->find<MeshRenderer>("ball");

    // Hangs the new things below root, beside the camera and the ball.
    Ref<SceneObject> add(std::string_view yaml) { return SceneData::parse(yaml, {.parent = root->transform()}); }

    // Leaves the camera changed: it keeps the clear background and goes on drawing into the
    // texture, not onto the screen. A test should therefore be done with the camera's screen
    // picture before it calls this. Each call makes a new texture, and the step draws into it
    // before it is read.
    Bitmap captureTransparent(int width, int height) {
        camera->setClearFlags(ClearFlags::SolidColor);
        camera->setBackgroundColor(Color::clear);
        camera->setTargetTexture(make<RenderTexture>(width, height));
        step();
        return camera->readPicture();
    }
};

TEST_F(LitScene, EveryKindOfLightShadesAndCastsShadows) {
    for (LightType type : {LightType::Directional, LightType::Spot, LightType::Point}) {
        SCOPED_TRACE(enumName(type));
        light->setType(type);
        light->setShadows(LightShadows::None);
        // Taken without shadows, these are the levels to compare with: the floor under the ball,
        // the floor beyond any shadow, and a point near the top of the ball.
        const int open = redAt({0, 0, 0}), aside = redAt({1.5f, 0, 0}), top = redAt({0, 1.72f, -0.27f});
        // The second point lies on the ball's lower half, turned away from the light above.
        EXPECT_GT(top, redAt({0, 1.1f, -0.45f}) + 50);

        light->setShadows(LightShadows::Hard);
        EXPECT_LT(redAt({0, 0, 0}), open - 15);
        // The widest shadow, that of the spot and point lights, reaches about 0.92 m from the
        // middle, so at 1.5 m the floor must not change at all.
        EXPECT_EQ(redAt({1.5f, 0, 0}), aside);
        // The lit top must not be darkened by the ball's own entry in the shadow map.
        EXPECT_NEAR(redAt({0, 1.72f, -0.27f}), top, 2);
    }
}

TEST_F(LitScene, ASoftShadowHasAWiderEdgeThanAHardOne) {
    Screen::resize(512, 512);
    light->setType(LightType::Directional);
    const auto edge = [&](LightShadows shadows) {
        light->setShadows(shadows);
        const Bitmap picture = screen();
        std::vector<int> reds;
        // Walks along the floor from under the ball into the open in steps of 5 mm, so the number
        // of samples in between measures the width of the edge.
        for (float x = 0; x <= 1.2f; x += 0.005f) {
            const Vector3 seen = camera->worldToScreenPoint({x, 0, 0});
            reds.push_back(texel(picture, int(seen.x), int(seen.y)).r);
        }
        // Samples within a tenth of either end count as fully dark or fully open. With levels 100
        // and 200, only reds from 111 to 189 belong to the edge.
        const int dark = reds.front(), open = reds.back(), margin = (open - dark) / 10;
        // Without a clear difference between the ends the margin would shrink to nothing and the
        // count would mean little.
        EXPECT_GT(open - dark, 30);
        return std::ranges::count_if(reds, [&](int red) { return red > dark + margin && red < open - margin; });
    };
    const auto hard = edge(LightShadows::Hard), soft = edge(LightShadows::Soft);
    EXPECT_GT(soft, hard * 2) << hard;
}

TEST_F(LitScene, AShadowCastAtASlantReachesTheFloorWhereTheLightLaysItDown) {
    light->setType(LightType::Directional);
    light->transform()->setLocalEulerAngles({45, 45, 0});
    // The light runs along (0.5, -0.71, 0.5). From the ball's centre at 1.3 it takes 1.3 / 0.71 =
    // 1.84 to reach the floor, which puts the middle of the shadow at 0.92 in x and z. The other
    // point is its mirror image and stays in the light.
    const Vector3 tip(0.92f, 0, 0.92f), beside(0.92f, 0, -0.92f);
    light->setShadows(LightShadows::None);
    const int open = redAt(tip), aside = redAt(beside);
    light->setShadows(LightShadows::Hard);
    EXPECT_LT(redAt(tip), open - 15);
    EXPECT_EQ(redAt(beside), aside);
}

TEST_F(LitScene, AHardShadowsEdgeLiesWithinACentimetreOrTwoOfWhereTheLightLaysItDown) {
    // Straight down, the ball's shadow is a disc as wide as the ball.
    Screen::resize(512, 512);
    light->setShadows(LightShadows::Hard);
    for (LightType type : {LightType::Directional, LightType::Spot}) {
        SCOPED_TRACE(enumName(type));
        light->setType(type);
        // The light is 1.7 m above the ball's centre, so the cone that grazes the ball opens by
        // asin(0.5 / 1.7), about 17 degrees. On the floor, 3 m down, that makes a radius of 0.92
        // m.
        const float radius = type == LightType::Spot ? 3 * std::tan(std::asin(0.5f / 1.7f)) : 0.5f;  // 3 m up
        screen();
        for (const Vector3 out : {Vector3::right, Vector3::left, Vector3::forward, Vector3::back}) {
            // Two points 3 cm to either side of the computed edge must differ clearly, which pins
            // the edge between them in each of the four directions.
            const int inside = redAt(out * (radius - 0.03f)), outside = redAt(out * (radius + 0.03f));
            EXPECT_LT(inside + 15, outside) << out;
        }
    }
}

TEST_F(LitScene, TheFloorIsShadedOnlyRoundWhereShadowsCanFallAndWhollyThere) {
    Screen::resize(256, 256);
    light->setType(LightType::Directional);
    light->setShadows(LightShadows::Hard);
    const struct {
        const char* name;
        float height;
        Vector3 angles;
        float largestArea;  // square metres; round the ball's box it would be half as large again at least
    } cases[]{{"high, in a slanting light", 1.3f, {45, 45, 0}, 2.2f}, {"close to the floor", 0.6f, {90, 0, 0}, 2.6f}};
    for (const auto& [name, height, angles, largestArea] : cases) {
        SCOPED_TRACE(name);
        ball->transform()->setLocalPosition({0, height, 0});
        light->transform()->setLocalEulerAngles(angles);
        // The open floor is pictured without the ball but otherwise under the same light, so that
        // any difference between the two pictures comes from the ball.
        ball->setEnabled(false);
        const Bitmap open = screen();
        ball->setEnabled(true);
        const Bitmap shaded = screen();

        // The list is built by hand from the camera's view to get at the outline, which is read
        // after the shadows have been prepared. Its points are floor positions, with z in the
        // second component.
        DrawList list(camera->view());
        list.prepareShadows();
        const std::vector<Vector2>& outline = list.lighting().shadedFloor();
        ASSERT_GE(outline.size(), 3u);
        float area = 0;
        Vector2 middle;
        for (size_t i = 0; i < outline.size(); ++i) {
            // The shoelace formula: half the cross products of successive corners add up to the
            // area, and the modulo joins the last corner to the first.
            area += cross(outline[i], outline[(i + 1) % outline.size()]) / 2;
            middle += outline[i] / float(outline.size());
        }
        EXPECT_LT(area, largestArea);

        // Just inside its edges the floor is as open as without the ball, so no shadow is cut off there.
        const Vector3 ballOnScreen = camera->worldToScreenPoint(ball->transform()->position());
        int looked = 0;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vector2 edge = (outline[i] + outline[(i + 1) % outline.size()]) / 2;
            // The middle of each side, moved 2 cm towards the middle of the outline, so that it
            // surely falls on shaded floor.
            const Vector2 inside = edge + (middle - edge).normalized() * 0.02f;
            const Vector3 seen = camera->worldToScreenPoint({inside.x, 0, inside.y});
            // Points behind the camera or off the picture have no pixel to compare.
            if (seen.z <= 0 || seen.x < 0 || seen.y < 0 || seen.x >= 256 || seen.y >= 256) continue;
            if (distance(seen.xy(), ballOnScreen.xy()) < 60) continue;  // behind the ball
            ++looked;
            EXPECT_TRUE(isNear(texel(shaded, int(seen.x), int(seen.y)), texel(open, int(seen.x), int(seen.y))))
                << inside;
        }
        // At least three sides must really have been compared, or the loop could pass by skipping
        // them.
        EXPECT_GE(looked, 3);
    }
}

TEST_F(LitScene, TheDarknessUnderAThingCloseToTheFloorFollowsItAsItMoves) {
    // Seen from above without shadows from the light, only the darkness round a small low ball tells where it stands.
    Screen::resize(256, 256);
    light->setShadows(LightShadows::None);
    camera->transform()->setLocalPosition({0, 4, 0});
    camera->transform()->setLocalEulerAngles({90, 0, 0});
    ball->transform()->setLocalScale(Vector3::one * 0.3f);
    // The ball's radius is now 0.15, so a point 0.22 from its middle is floor that the camera sees
    // past the ball, yet close enough to be darkened.
    const auto besideAt = [](float x) { return Vector3(x, 0, -0.22f); };
    const auto placeAt = [&](float x) { ball->transform()->setLocalPosition({x, 0.2f, 0}); };
    placeAt(-1);
    (void)screen();
    // With the ball at -1, these two give the level of darkened and of open floor that the later
    // frames are held against.
    const int darkLeft = redAt(besideAt(-1)), openRight = redAt(besideAt(1));
    EXPECT_LT(darkLeft, openRight - 6);
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        placeAt(-1 + frame * 0.5f);
        // The ball stands at -0.5, 0, 0.5 and 1 in turn, so the floor beside 0 is dark in the
        // second frame alone. A darkness that lagged behind or left a trail would show in the
        // others.
        EXPECT_NEAR(redAt(besideAt(0)), frame == 2 ? darkLeft : openRight, 2);
    }
    EXPECT_NEAR(redAt(besideAt(-1)), openRight, 2);
    EXPECT_NEAR(redAt(besideAt(1)), darkLeft, 2);
}

TEST_F(LitScene, OnlyWhatChangedIsDrawnAgain) {
    light->setShadows(LightShadows::Soft);
    const Bitmap first = screen();
    const Rendering::Statistics before = Rendering::statistics();
    const uint64_t version = Rendering::screenVersion();
    // Nothing changes in these frames, so neither the version of the screen nor the number of
    // draws may grow.
    step(2);
    screen();
    EXPECT_EQ(Rendering::screenVersion(), version);
    EXPECT_EQ(Rendering::statistics().draws, before.draws);

    camera->transform()->setLocalPosition({0.5f, 2, -4});
    EXPECT_NE(screen(), first);
    // Moving the camera alters the picture but neither the light nor what casts shadows, so the
    // shadow maps must be reused.
    EXPECT_EQ(Rendering::statistics().shadowMaps, before.shadowMaps);
}

TEST_F(LitScene, WhatIsIssuedReachesTheRasteriserInLargeBatchesBeforeThePictureIsDone) {
    // Adds a thing at a third of its size, one metre up, with the mesh and material named.
    const auto put = [&](std::string_view mesh, std::string_view material, float x, float z) {
        add(
            fmt::format("{{Transform: {{localPosition: [{}, 1, {}], localScale: [0.3, 0.3, 0.3]}}, "
                        "MeshFilter: {{mesh: {}}}, MeshRenderer: {{material: {}}}}}",
                        x, z, mesh, material));
    };
    const auto handOvers = [&] {
        const uint64_t before = Rendering::statistics().handOvers;
        // The camera moves by a centimetre to force a new picture; an unchanged one would not be
        // drawn, and the count would be 0 whatever the batching does.
        camera->transform()->setLocalPosition(camera->transform()->localPosition() + Vector3(0.01f, 0, 0));
        screen();
        return Rendering::statistics().handOvers - before;
    };
    ball->setEnabled(false);
    for (int i = 0; i < 4; ++i) put("quad", "lit", 0.5f * float(i - 2), 1);
    EXPECT_EQ(handOvers(), 0u) << "a few small things go with the finished picture";

    // Balls that are small one by one, then something transparent.
    const int ballVertices = Primitives::shared("sphere")->vertexCount();
    // A single ball must stay small, or it might be handed over on its own account and the counts
    // below would prove nothing about batches.
    ASSERT_LT(ballVertices, 1500);
    put("quad", "transparent", 0, -1);
    int balls = 0;
    const auto putBalls = [&](int vertices) {
        // The number of balls outlives the call, so the second call only tops them up to the new
        // total. They share sixteen places, and many lie inside each other.
        for (; balls * ballVertices < vertices; ++balls) put("sphere", "lit", 0.15f * float(balls % 16 - 8), 0);
    };
    putBalls(3000);
    EXPECT_EQ(handOvers(), 1u) << "the opaque things, before the transparent quad";
    // About 8000 vertices in all: handed over once in the midst of the balls, but not again after them while the
    // rasteriser is still at work on the first batch.
    putBalls(8000);
    EXPECT_EQ(handOvers(), 1u) << "once in the midst of the balls: not ball by ball, nor again after them";
}

TEST_F(LitScene, EveryChangeReachesTheScreen) {
    // The sky starts disabled and its clouds inactive, so that later entries in the list can
    // switch on one after the other.
    const auto sky =
        add("{DaySky: {enabled: false}, children: [{name: Atmosphere}, {name: Clouds, active: false}]}")->get<DaySky>();
    const auto texture = plain({255, 255, 0, 255});
    // The changes pile up in this order, and some need an earlier one: the pixels belong to the
    // texture set just before, and the clouds and the hour need the day sky to be on.
    const std::pair<const char*, std::function<void()>> changes[]{
        {"contact shadow",
         [&] {
             // Lowered by 0.8 m, the ball touches the floor.
             ball->transform()->setLocalPosition({0, 0.5f, 0});
         }},
        {"mesh", [&] { ball->get<MeshFilter>()->setSharedMesh(Primitives::cube()); }},
        {"colour", [&] { ball->material()->setColor(Color::gray); }},
        {"texture", [&] { ball->material()->setMainTexture(texture); }},
        {"pixels", [&] { texture->setPixel(1, 1, Color::red), texture->apply(); }},
        {"ambient", [&] { RenderSettings::current().ambientIntensity = 1.5f; }},
        {"fog", [&] { RenderSettings::current().fog = true; }},
        {"skybox", [&] { RenderSettings::current().skybox->setColor("_SkyTint", Color::white); }},
        {"cookie", [&] { light->setCookie(Resources::load<Texture>("cookies/dots")); }},
        {"flare", [&] { light->setFlare(Resources::load<Flare>("flares/ring")); }},
        {"metal", [&] { ball->material()->setFloat("_Metallic", 1); }},
        {"deferred", [&] { camera->setRenderingPath(RenderingPath::Deferred); }},
        {"bloom", [&] { camera->add<Bloom>(); }},
        {"day sky", [&] { sky->setEnabled(true); }},
        {"clouds", [&] { sky->find("Clouds")->setActive(true); }},
        {"hour", [&] { sky->hour = 19; }},
        {"line", [&] { add("{LineRenderer: {positions: [[-2, 2, 0], [2, 2, 0]], widthMultiplier: 0.1}}"); }},
        {"sprite", [&] { add("{Transform: {localPosition: [1.5, 1, 0]}, SpriteRenderer: {sprite: sprites/ring}}"); }},
        {"particles",
         [&] { add("{Transform: {localPosition: [-1.5, 1, 0]}, ParticleSystem: {burst: 5, startSize: 0.5}}"); }},
        {"debug line",
         [&] {
             Graphics::showDebugLines(true), Graphics::drawLine({0, 0, 0}, {2, 1, 0}), step(1, 0);
         }},
        {"viewport",
         [&] {
             camera->setRect({0, 0, 0.5f, 1});
         }},
    };
    for (const auto& [name, change] : changes) {
        // Taken anew for each entry, so that a difference is due to this change and not to those
        // before it.
        const Bitmap before = screen();
        change();
        EXPECT_TRUE(screen() != before) << name;
    }
}

TEST_F(LitScene, EveryShaderDrawsAlsoUnderANegativeScale) {
    ball->setEnabled(false);
    // What the camera sees at the ball's place without the ball, to tell later that a shader draws
    // anything there.
    const int behind = redAt({0, 1.3f, 0});
    ball->setEnabled(true);
    for (auto name :
         {"lit", "glass", "toon", "lineArt", "hatching", "normals", "silhouette", "unlit", "overlay", "additive"}) {
        ball->setSharedMaterial(Material::create(name));
        ball->sharedMaterial()->setColor(Color::red * 0.9f);
        ball->transform()->setLocalScale({1, 1, 1});
        // The point lies on the ball's surface in the plane x = 0, which mirroring in x maps onto
        // itself, so its shade must hardly change.
        const int front = redAt({0, 1.6f, -0.4f});
        EXPECT_NE(redAt({0, 1.3f, 0}), behind) << name;
        // A negative scale reverses the winding of the triangles. If culling did not allow for
        // that, the ball would show its far inner side.
        ball->transform()->setLocalScale({-1, 1, 1});
        EXPECT_NEAR(redAt({0, 1.6f, -0.4f}), front, 3) << name;
    }
}

TEST_F(LitScene, TransparentThingsSortFarToNearUnlessToldOtherwise) {
    const auto pane = [&](float z, Color color) {
        const auto renderer = add("{SpriteRenderer: {sprite: sprites/disc}}")->get<SpriteRenderer>();
        // Both panes stand in the middle of the view and differ only in their distance from the
        // camera.
        renderer->transform()->setPosition(camera->viewportToWorldPoint({0.5f, 0.5f, z}));
        renderer->setColor(color);
        return renderer;
    };
    pane(1, Color::red);
    const auto far = pane(2, Color::blue);
    // The red pane was added first but is nearer, so distance and not the order of creation must
    // put it on top.
    EXPECT_TRUE(isNear(pixel({64, 64}), {255, 0, 0, 255}));
    // An explicit order outranks the distance and brings the farther pane to the front.
    far->sortingOrder = 1;
    EXPECT_TRUE(isNear(pixel({64, 64}), {0, 0, 255, 255}));
}

TEST_F(LitScene, CamerasKeepToTheirRectangles) {
    const Bitmap alone = screen();
    const auto inset =
        add("{Camera: {depth: 1, clearFlags: SolidColor, backgroundColor: '#00FF00', cullingMask: []}}")->get<Camera>();
    inset->setPixelRect({96, -16, 64, 48});
    // The rectangle is clipped to the screen of 128 by 128: from 96 only 32 columns are left, and
    // of the rows from -16 to 32 those from 0 on.
    EXPECT_EQ(inset->pixelRect(), Rect(96, 0, 32, 32));
    // The first pixel lies in a corner of the inset and the next one diagonally just outside it,
    // where the main camera's picture must be untouched.
    EXPECT_TRUE(isNear(pixel({96, 31}), {0, 255, 0, 255}));
    EXPECT_EQ(pixel({95, 32}), texel(alone, 95, 32));

    camera->setPixelRect({32, 0, 96, 64});
    // Screen points count from the corner of the screen, not of the camera's rectangle. The ray
    // begins at depth 0.3, and a point farther along it must fall on the same pixel.
    const Ray ray = camera->screenPointToRay({50, 20});
    EXPECT_CLOSE(camera->worldToScreenPoint(ray.origin), Vector3(50, 20, 0.3f), 1e-2f);
    EXPECT_CLOSE(camera->worldToScreenPoint(ray.at(5)).xy(), Vector2(50, 20), 1e-2f);
}

TEST_F(LitScene, AHookSeesItsOwnCamerasPictureWithoutLaterOnes) {
    struct Hook : Component, ICameraHook {
        // Removes itself after the first picture, so three frames leave exactly one entry.
        void onCameraRendered(Camera& camera) override { seen->push_back(camera.readPicture()), destroy(); }
        std::vector<Bitmap>* seen = nullptr;
    };
    const Bitmap alone = screen();
    // This later camera shows nothing but its clear colour over the whole screen. The hook's
    // picture can equal the one taken without it only if the hook runs before it draws.
    add("{Camera: {depth: 1, clearFlags: SolidColor, cullingMask: []}}");
    std::vector<Bitmap> seen;
    camera->add<Hook>()->seen = &seen;
    step(3);
    EXPECT_TRUE(seen == std::vector{alone});
}

TEST_F(LitScene, TransparentCapturesHaveStraightAlphaThroughEveryEffect) {
    ball->setSharedMaterial(Material::create("unlit"));
    ball->transform()->setPosition(camera->viewportToWorldPoint({0.5f, 0.5f, 2}));
    const Bitmap picture = captureTransparent(64, 64);
    int softPixels = 0;
    for (int i = 0; i < 64 * 64; ++i) {
        const Color32 color = texel(picture, i % 64, i / 64);
        softPixels += color.a > 0 && color.a < 255;
        // With straight alpha a pixel half covered by the white ball is still full white and only
        // its alpha is halved; premultiplied, its red would be near 128.
        ASSERT_TRUE(color.a == 0 || color.r >= 253);
    }
    // The rim must contain enough partly covered pixels, or the check above would have met only
    // solid or empty ones.
    EXPECT_GT(softPixels, 30);

    camera->add<Bloom>();
    camera->add<LensProjection>();
    // The parts of the sky are there to show that a backdrop adds no opacity to a transparent
    // capture.
    add("{DaySky: {}, children: [{name: Space}, {name: Stars}, {name: Sun}, {name: Moon}]}");
    const Bitmap dressed = captureTransparent(64, 64);
    EXPECT_EQ(texel(dressed, 32, 32).a, 255);
    // Without the lens the ball has a radius of about 17 pixels and would cover this one, ten rows
    // from the middle. Through the lens it is smaller, and the alpha has to follow it.
    EXPECT_EQ(texel(dressed, 32, 42).a, 0);
}

TEST_F(LitScene, WhereTheViewIsClearTheScreenShowsTheUnderlayWithTheShadowsOnItAndCapturesStayClear) {
    light->setShadows(LightShadows::Hard);
    camera->setClearFlags(ClearFlags::SolidColor);
    camera->setBackgroundColor(Color::clear);
    step();
    // Without an underlay the clear view ends up on the screen as opaque black.
    EXPECT_TRUE(isNear(pixel({2, 2}), {0, 0, 0, 255}));

    Rendering::setUnderlay(Color(0.5f, 0.5f, 0.5f));
    step();
    EXPECT_TRUE(isNear(pixel({2, 2}), {128, 128, 128, 255}));
    // The open underlay is at 128, so a level below 100 shows that the floor's shadow is laid over
    // it.
    EXPECT_LT(redAt({0, 0, 0}), 100) << "the ball's shadow";
    // The underlay belongs to the screen alone; a capture of the same view must keep its alpha of
    // 0.
    EXPECT_EQ(texel(captureTransparent(64, 64), 1, 1).a, 0);
}

TEST_F(LitScene, ACaptureBeyondTheGlLimitIsTakenInTiles) {
    ball->setSharedMaterial(Material::create("unlit"));
    // The view's middle is at column 10000, and 500 m at 16 pixels a metre add 8000, so the ball
    // lies at column 18000. Its radius is 8 pixels, which leaves column 18012 clear. A tile set
    // down in the wrong place would move it.
    ball->transform()->setPosition(camera->transform()->transformPoint({500, 0, 5}));
    camera->setOrthographic(true);
    camera->setOrthographicSize(1);  // 16 pixels a metre
    const Bitmap picture = captureTransparent(20000, 32);
    EXPECT_EQ(texel(picture, 18000, 16).a, 255);
    EXPECT_EQ(texel(picture, 18012, 16).a, 0);
}

TEST_F(LitScene, LensesPutAThingWhereTheirFormulaSays) {
    // 60 degrees to the right under a 180 degree lens; then 30 up as well, for the maps.
    const std::tuple<LensKind, float, Vector2> cases[]{
        {LensKind::Stereographic, 0, {0.577f, 0}},    {LensKind::Equidistant, 0, {0.667f, 0}},
        {LensKind::Equisolid, 0, {0.707f, 0}},        {LensKind::Orthographic, 0, {0.866f, 0}},
        {LensKind::Geographic, 30, {0.667f, 0.333f}}, {LensKind::Miller, 30, {0.667f, 0.343f}},
        {LensKind::Cassini, 30, {0.540f, 0.546f}},
    };
    ball->setSharedMaterial(Material::create("unlit"));
    const auto lens = camera->add<LensProjection>();
    for (const auto& [kind, elevation, expected] : cases) {
        lens->kind = kind;
        // A negative turn about x lifts the direction, hence the minus sign.
        const Vector3 direction = Quaternion::euler(-elevation, 60, 0) * Vector3::forward;
        ball->transform()->setPosition(camera->transform()->transformPoint(direction * 7));
        // The way back is checked as well: from the place in the picture, rescaled to 0 to 1, to
        // the direction relative to the camera.
        EXPECT_CLOSE(lens->direction((expected + Vector2::one) / 2, 1).value(), direction, 0.01f);
        EXPECT_GT(pixel((expected + Vector2::one) * 64).r, 240) << enumName(kind);
        // Seen from 7 m the ball is only a few pixels wide, so 8 pixels to the left there must
        // already be background.
        EXPECT_LT(pixel((expected + Vector2::one) * 64 - Vector2(8, 0)).r, 200) << enumName(kind);
    }
}

TEST_F(LitScene, InkLooksThroughTheSliversAndFoldsThatThinningLeaves) {
    // Two halves of a square facing the eye meet along x = 1: the left one with one long edge, the right one with two
    // short ones, and a triangle of three points on that line, with normals of its own, closes the seam as a thinned
    // mesh leaves it. Flat, the seam shows no line; folded towards the eye, it is inked as a crease.
    for (const float fold : {0.f, 45.f}) {
        // Keeps what lies left of x = 1 in the plane and turns what lies beyond it about that line
        // by the angle of the fold.
        const auto place = [&](float x, float y) {
            const float beyond = std::max(x - 1, 0.f);
            return Vector3(std::min(x, 1.f), y, 0) + Quaternion::euler(0, fold, 0) * Vector3(beyond, 0, 0);
        };
        // The last three places repeat the ones on the seam, as vertices of their own for the
        // triangle without area.
        const std::vector<Vector3> places{place(0, 0), place(1, 0), place(2, 0), place(0, 2), place(1, 2),
                                          place(2, 2), place(1, 1), place(1, 0), place(1, 1), place(1, 2)};
        const Ref<Mesh> square = make<Mesh>(), strips = make<Mesh>();
        square->setVertices(places);
        std::vector<Vector3> normals(places.size(), Vector3::back);
        std::fill(normals.begin() + 7, normals.end(), Vector3::up);
        square->setNormals(normals);
        // The left half uses the seam as the single edge 4-1, the right half as 1-6 and 6-4, and
        // the last triangle, 7 9 8, lies between them. No edge of one half therefore has an exact
        // partner in the other.
        square->setTriangles({0, 4, 1, 0, 3, 4, 1, 6, 2, 2, 6, 5, 6, 4, 5, 7, 9, 8});
        traceContours(*square, {3, 1, -5, 1}, *strips);

        // The rim has six edges, the fold two more.
        int onSeam = 0;
        // Only ends at the middle point (1, 1) count. When folded, two edges meet there with two
        // vertices each, which makes four.
        for (const Vector3& end : strips->vertices()) onSeam += end.x == 1 && end.y > 0 && end.y < 2;
        // Each inked edge becomes a strip of four vertices: 24 for the flat square, 32 for the
        // folded one.
        EXPECT_EQ(strips->vertices().size(), (fold ? 8u : 6u) * 4) << fold;
        EXPECT_EQ(onSeam, fold ? 4 : 0) << fold;
    }

    // A triangle that thinning folded back flat over its neighbour leaves its free sides, but not the fold.
    const Ref<Mesh> folded = make<Mesh>(), strips = make<Mesh>();
    // The second triangle has its own copies of the shared corners, and its tip lies a hair's
    // breadth behind the first triangle's surface.
    folded->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0.5f, 0.5f, 0.0001f}});
    folded->setNormals(
        {Vector3::back, Vector3::back, Vector3::back, Vector3::forward, Vector3::forward, Vector3::forward});
    folded->setTriangles({0, 2, 1, 3, 5, 4});
    traceContours(*folded, {0, 0, -5, 1}, *strips);
    EXPECT_EQ(strips->vertices().size(), 4u * 4);
    // The fold is the only edge with both ends at y = 0, so a strip with both ends there would be
    // the fold itself.
    for (size_t i = 0; i < strips->vertices().size(); i += 4)
        EXPECT_FALSE(strips->vertices()[i].y == 0 && strips->vertices()[i + 2].y == 0);
}

TEST_F(LitScene, TheHighlightLiesAroundAcceptedRenderersAndNotInCaptures) {
    const auto countGreen = [](const Bitmap& picture) {
        int count = 0;
        // Counts pixels whose green exceeds their red by more than 200, which white or grey things
        // never do.
        for (size_t i = 0; i < picture.pixels.size(); i += 4) count += picture.pixels[i + 1] > picture.pixels[i] + 200;
        return count;
    };
    const Bitmap before = screen();
    const auto highlighter = ball->add<Highlighter>();
    highlighter->color = Color::green;
    highlighter->width = 15;
    const Vector2 center = camera->worldToScreenPoint({0, 1.3f, 0}).xy();
    EXPECT_NEAR(countGreen(screen()), 230, 90);  // a ring 17 pixels in radius and between 2 and 3 wide
    // This pixel lies within the ring, on the ball itself, and must look as it did before the
    // highlight.
    EXPECT_EQ(pixel(center + Vector2(15, 0)), texel(before, int(center.x) + 15, int(center.y)));

    // The clone sees the same scene from the same place but draws into a texture, where the ring
    // must be missing.
    const auto capture = camera->object()->clone()->get<Camera>();
    capture->setTargetTexture(make<RenderTexture>(128, 128));
    step();
    EXPECT_EQ(countGreen(capture->readPicture()), 0);

    // A filter that turns down each renderer leaves nothing to outline.
    Highlighter::setRendererFilter([](Renderer&) { return false; });
    EXPECT_EQ(countGreen(screen()), 0);
}

TEST_F(LitScene, AnOutlineIsTracedAgainOnlyForWhatMovedAndLooksAsIfTracedAfresh) {
    // The highlighter sits on the parent and outlines both children, so the number of traces tells
    // how many of the two were done again.
    const auto pair = add(R"(
        Highlighter: {color: "#00FF00", width: 6}
        children:
          - {name: left, Transform: {localPosition: [-0.7, 0.6, 0]}, MeshFilter: {mesh: sphere}, MeshRenderer: {material: lit}}
          - {name: right, Transform: {localPosition: [0.7, 0.6, 0], localRotation: [0, 20, 0], localScale: [1, 0.5, 1]}, MeshFilter: {mesh: cube},
             MeshRenderer: {material: lit}})");
    const auto traced = [] { return Rendering::statistics().contourTraces; };
    const auto looksFresh = [&] {
        const Bitmap kept = screen(), fresh = Rendering::readScreenWhole();
        int worst = 0;
        for (size_t i = 0; i < kept.pixels.size(); ++i)
            worst = std::max(worst, std::abs(kept.pixels[i] - fresh.pixels[i]));
        EXPECT_LE(worst, 2);
    };
    (void)screen();

    struct Change {
        std::string_view what;
        std::function<void()> make;
        uint64_t traces;
    };
    // A colour needs no new trace, a child that moves or turns needs its own, and a camera that
    // moves changes the contour of both.
    const Change changes[]{
        {"nothing but the colour", [&] { pair->get<Highlighter>()->color = Color::blue; }, 0},
        {"one of them turns", [&] { pair->find<Transform>("right")->setLocalRotation(Quaternion::euler(0, 50, 0)); },
         1},
        {"one of them moves",
         [&] {
             pair->find<Transform>("left")->setLocalPosition({-0.6f, 0.9f, 0.2f});
         },
         1},
        {"the camera moves",
         [&] {
             camera->transform()->setLocalPosition({0.3f, 2.2f, -4});
         },
         2},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        // Counted round this one picture; the comparison with a fresh one comes after it, as it
        // draws too and may trace again.
        const uint64_t before = traced();
        (void)screen();
        EXPECT_EQ(traced() - before, change.traces);
        looksFresh();
    }
}

TEST_F(LitScene, APartDrawnAfterTheCameraHasTurnedShowsTheSkyAsItNowLies) {
    (void)screen();
    const auto parts = Rendering::statistics().partPictures;
    // A small move, so that only a part of the screen needs to be drawn again.
    ball->transform()->setLocalPosition({0.2f, 1.3f, 0});
    EXPECT_LE(worstAgainstWhole(), 2);

    // The sky's gradient moves on the screen as the camera tilts, and the part after that must show the new one.
    camera->transform()->setLocalRotation(Quaternion::euler(35, 10, 0));
    (void)screen();
    ball->transform()->setLocalPosition({-0.2f, 1.1f, 0});
    EXPECT_LE(worstAgainstWhole(), 2);
    // Just the two moves of the ball were drawn in part. The tilt of the camera changes the whole
    // screen, and reading it whole does not count either.
    EXPECT_EQ(Rendering::statistics().partPictures, parts + 2);
}

TEST_F(LitScene, APictureOfTheScreensSizeTakenBeforeTheViewLeavesItToBeDrawnAgainInPart) {
    (void)screen();
    // As a thumbnail is taken after a drag: from elsewhere, into a picture of the screen's size, drawn first.
    const auto capture =
        add("{Transform: {localPosition: [1.5, 3, -2], localRotation: [45, -30, 0]}, Camera: {fieldOfView: 30}}")
            ->get<Camera>();
    capture->setTargetTexture(make<RenderTexture>(Screen::width(), Screen::height()));
    const auto parts = Rendering::statistics().partPictures;
    for (const Vector3 place : {Vector3(0.2f, 1.3f, 0), Vector3(0.1f, 1.1f, 0.1f)}) {
        ball->transform()->setLocalPosition(place);
        // One step draws both the capture and the view, so the capture comes between two pictures
        // of the screen each time.
        step();
        EXPECT_LE(worstAgainstWhole(), 2);
    }
    // Each move still costs the view one picture in part: the capture of the same size must
    // neither displace what was kept nor force a whole picture.
    EXPECT_EQ(Rendering::statistics().partPictures, parts + 2);
}

TEST_F(LitScene, ThingsFarApartThatChangeAreDrawnAgainEachInItsOwnRectangleAsIfDrawnWhole) {
    Screen::resize(512, 512);  // so that the gap between them is worth leaving out
    // It casts no shadow, or the floor under both would change as one.
    const auto far =
        add("{Transform: {localPosition: [-2.2, 1.6, 1]}, MeshFilter: {mesh: cube}, MeshRenderer: {material: lit, "
            "castShadows: "
            "false}}");
    (void)screen();
    const Rendering::Statistics before = Rendering::statistics();
    ball->transform()->setLocalPosition({0.3f, 1.2f, 0});
    far->transform()->setLocalRotation(Quaternion::euler(0, 30, 0));
    EXPECT_LE(worstAgainstWhole(), 2);
    EXPECT_EQ(Rendering::statistics().partPictures, before.partPictures + 1);
    // Both changes go into one picture in part, but into at least two rectangles, so the gap
    // between the things is not drawn.
    EXPECT_GE(Rendering::statistics().partRectangles, before.partRectangles + 2);
}

TEST_F(LitScene, MetalMirrorsTheSkyAndWhatTheProbeLastSaw) {
    const auto mirrored = [&] { return pixel(camera->worldToScreenPoint({0, 1.3f, 0}).xy()); };
    // Fully metallic and smooth, the ball shows hardly more than its surroundings, so the pixel at
    // its centre tells what is mirrored.
    ball->material()->setFloat("_Metallic", 1);
    ball->material()->setFloat("_Glossiness", 1);
    RenderSettings::current().skybox = Material::create("panorama");
    RenderSettings::current().skybox->setMainTexture(plain({0, 0, 255, 255}));
    const auto probe = add("{ReflectionProbe: {}}")->get<ReflectionProbe>();
    const Color32 underSky = mirrored();
    EXPECT_GT(underSky.b, underSky.r + 100);

    // A red wall behind the camera: the camera cannot see it directly, only as a reflection in the
    // ball.
    add(R"({layer: scene, Transform: {localPosition: [0, 0, -6], localScale: [20, 20, 1]}, MeshFilter: {mesh: quad},
            MeshRenderer: {material: {shader: unlit, _Color: "#FF0000"}}})");
    // The probe has not looked since the wall was added, so the ball must still mirror the plain
    // sky, to the exact level.
    EXPECT_EQ(mirrored(), underSky);
    probe->renderProbe();
    EXPECT_GT(mirrored().r, mirrored().b + 100);
}

TEST_F(LitScene, SkinningFollowsBonesAndOnlyWhenTheyMove) {
    const auto mesh = make<Mesh>();
    mesh->setVertices({{0, 0, 0}, {0, 2, 0}, {0, 2, 0}});
    mesh->setTriangles({0, 1, 2});
    // The first vertex follows the body, the second the elbow, and the third is shared half and
    // half.
    mesh->setBoneWeights({{{0}, {1}}, {{1}, {1}}, {{0, 1}, {0.5f, 0.5f}}});
    // The second pose undoes the elbow's rest position at height 1, so the upper vertex lies at
    // (0, 1, 0) relative to it.
    mesh->setBindPoses({{}, Matrix4::trs({0, -1, 0})});
    const auto body = add("{SkinnedMeshRenderer: {bones: [., elbow]}, children: [{name: elbow}]}");
    const auto skin = body->get<SkinnedMeshRenderer>();
    skin->setSharedMesh(mesh);
    body->find("elbow")->setLocalPosition({0, 1, 0});
    body->find("elbow")->setLocalEulerAngles({0, 0, -90});

    // The elbow turns up into +x, which takes the upper vertex to (1, 1, 0). The shared one lies
    // midway between that and its old place (0, 2, 0), at (0.5, 1.5, 0).
    EXPECT_CLOSE(skin->posedMesh()->vertices()[1], Vector3(1, 1, 0), 1e-5f);
    EXPECT_CLOSE(skin->posedMesh()->vertices()[2], Vector3(0.5f, 1.5f, 0), 1e-5f);
    EXPECT_NEAR(skin->bounds().max().x, 1, 1e-5f);
    const uint64_t skinnings = Rendering::statistics().skinnings;
    // The mesh has been posed already and no bone moves, so drawing a frame must reuse it.
    step(), screen();
    EXPECT_EQ(Rendering::statistics().skinnings, skinnings);
}

TEST_F(LitScene, ParticlesAndTrailsLiveOut) {
    const auto object = add("{ParticleSystem: {rate: 20, lifetime: 1, variation: 0}, TrailRenderer: {time: 0.5}}");
    const auto particles = object->get<ParticleSystem>();
    for (int i = 0; i < 31; ++i) object->transform()->setPosition({i * 0.1f, 0, 0}), step();
    // Ten particles at 20 a second mean about half a second of frames, so none has reached its
    // lifetime of 1 yet.
    EXPECT_EQ(particles->particleCount(), 10);
    EXPECT_GT(object->get<TrailRenderer>()->bounds().size().x, 2.5f);

    object->get<TrailRenderer>()->emitting = false;
    particles->pause();
    wait(2);
    // Paused particles do not age, and the count holds beyond their lifetime; the trail goes on
    // fading and is gone after its 0.5 seconds.
    EXPECT_EQ(particles->particleCount(), 10);
    EXPECT_EQ(object->get<TrailRenderer>()->positionCount(), 0);

    particles->play();
    // Stopping ends the emission but lets the particles already there live on, so the system
    // counts as alive until the last one expires, 1 second at most.
    particles->stop();
    EXPECT_TRUE(particles->isAlive());
    wait(1.1f);
    EXPECT_FALSE(particles->isAlive());
}

TEST_F(LitScene, TheDaySkyDrivesItsLight) {
    const auto sky = add("{DaySky: {hour: 9}, DaySkyClock: {dayLength: 24}}")->get<DaySky>();
    sky->light = light;
    // A day of 24 seconds makes one second an hour, so three seconds lead from 9 to noon.
    wait(3);
    EXPECT_NEAR(sky->hour, 12, 0.01f);
    EXPECT_CLOSE(light->transform()->forward(), -sky->sunDirection(), 1e-3f);
    const float noon = light->intensity();
    wait(13);
    // 12 + 13 = 25, which has to wrap round to 1 at midnight.
    EXPECT_NEAR(sky->hour, 1, 0.01f);
    EXPECT_LT(light->intensity(), noon * 0.6f);
    // At night the light is dimmer but still shines downwards, although the sun itself is then
    // below the horizon.
    EXPECT_LT(light->transform()->forward().y, 0);
}

}  // namespace
}  // namespace mavu
