/*
 * Draws into small textures and reads the pixels back, to check how pictures load, pack, copy,
 * blend and reach the window. Most tests follow one path: a Bitmap or description becomes a
 * Texture2D, Graphics::blit or a queued mark carries it to a RenderTexture, and read() returns
 * bytes to compare. Copies must match byte for byte, while blended results may differ slightly
 * through isNear. Marks are queued and reach their target when step() runs a frame, whereas a blit
 * can be read back at once. The fixture shares one camera and its target between the mark helpers.
 */
#include "RenderTest.h"
#include "engine/core/Resources.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/assets/Loaders.h"
#include "engine/render/assets/Patterns.h"
#include "engine/render/gl/Gl.h"

#include <filesystem>

namespace mavu {
namespace {

// Tests that call mark() must call makePaper() first, since mark() hands the fixture's camera to
// the draw. Tests that merely blit leave both members null.
class Pictures : public RenderTest {
protected:
    /// A camera that piles marks up in a transparent 64 x 64 texture, one unit a pixel.
    void makePaper() {
        // An orthographicSize of 32 is half the height, so 64 units span the 64 pixels and a mark
        // at (-20, 0) is centred on pixel (12, 32). With clearFlags Nothing, earlier marks survive
        // later frames. The negative near plane keeps marks at depth 0 in view.
        camera = SceneData::parse(R"({Camera: {orthographic: true, orthographicSize: 32, clearFlags: Nothing,
                                               nearClipPlane: -10, cullingMask: [marks]}})")
                     ->get<Camera>();
        camera->setTargetTexture(paper = make<RenderTexture>(64, 64));
    }

    // Queues one square for the next step(). Callers recolour and reuse one material between
    // calls, so a queued mark has to keep the colour and texture that the material had at the
    // call, not those it has when the frame is drawn.
    void mark(const Ref<Material>& material, Color color, Vector2 center, float size = 8) {
        material->setColor(color);
        Graphics::drawMesh(Primitives::shared("quad"), Matrix4::trs(Vector3(center), {}, {size, size, 0}), material,
                           Layer::Marks, camera);
    }

    Ref<Camera> camera;
    Ref<RenderTexture> paper;
};

TEST_F(Pictures, PicturesReadAheadAreThoseLoadedInPlace) {
    // The process id keeps runs that share a temporary folder from overwriting one another's
    // files.
    const std::filesystem::path folder = testing::TempDir() + concat("mavu-pictures-", getpid());
    std::filesystem::create_directories(folder / "brushes/tips");
    Bitmap own(2, 3);
    own.at(1, 2)[0] = 200;
    Files::writeBytes((folder / "brushes/tips/soft.png").string(), encodePng(own));
    const Bitmap pattern = makePattern("flares/sun")->bitmap();
    const Bitmap stored = decodeImage(Files::readBytes(*Resources::locate("brushes/tips/hard.png")));

    // The folder is added after reading ahead has begun, so soft has to come from the file written
    // above, whatever was already started for brushes/tips.
    readPicturesAhead({"flares", "brushes/tips"});
    Resources::addFolder(folder.string());
    const auto sun = Resources::load<Texture2D>("flares/sun");
    EXPECT_EQ(sun->bitmap().pixels, pattern.pixels);
    EXPECT_EQ(sun->wrapMode(), WrapMode::Clamp);
    EXPECT_EQ(Resources::load<Texture2D>("brushes/tips/hard")->bitmap().pixels, stored.pixels);
    EXPECT_EQ(Resources::load<Texture2D>("brushes/tips/soft")->bitmap().pixels, own.pixels);
    // As the program does before it ends: what was not taken may still be decoding.
    stopReadingPicturesAhead();
    std::filesystem::remove_all(folder);
}

/// Brushes ask for one tip with the same settings in several materials: each such picture is decoded and held once.
TEST_F(Pictures, APictureAskedForTwiceWithTheSameSettingsIsOne) {
    const auto texture = [](const char* yaml) {
        return Resources::load(typeid(Texture), Data::parseYaml(yaml, "test")).as<Texture2D>();
    };
    const auto material = [](const char* yaml) {
        return Resources::load(typeid(Material), Data::parseYaml(yaml, "test")).as<Material>();
    };
    const auto tooth = texture("{file: brushes/tips/tooth, wrapMode: Repeat}");
    ASSERT_TRUE(tooth);
    EXPECT_EQ(tooth->wrapMode(), WrapMode::Repeat);
    // The same settings in another order must give the same object, so the order of keys may not
    // count when pictures are compared.
    EXPECT_EQ(texture("{wrapMode: Repeat, file: brushes/tips/tooth}"), tooth);
    EXPECT_EQ(material("{shader: brushes/buildUp, _Tooth: {file: brushes/tips/tooth, wrapMode: Repeat}}")
                  ->getTexture("_Tooth"),
              tooth);
    // These differ from the first request in one setting or in the file. A texture shared too
    // freely would give one user the wrap mode or mipmaps of another.
    for (const char* other : {"{file: brushes/tips/tooth}", "{file: brushes/tips/tooth, wrapMode: Clamp}",
                              "{file: brushes/tips/tooth, wrapMode: Repeat, mipmaps: true}",
                              "{file: brushes/tips/chisel, wrapMode: Repeat}"})
        EXPECT_NE(texture(other), tooth) << other;
    EXPECT_EQ(texture("{file: brushes/tips/tooth}")->wrapMode(), WrapMode::Clamp);

    // A frame passes before the picture is asked for again, so a remembered reference would now be
    // a destroyed one. The request has to notice that and load anew with the same settings.
    destroy(tooth);
    step(1);
    const auto again = texture("{file: brushes/tips/tooth, wrapMode: Repeat}");
    EXPECT_TRUE(again && !again.destroyed() && again->wrapMode() == WrapMode::Repeat) << "a destroyed one is made anew";
}

/// A picture read from a file is held as that file once it is uploaded, or once such textures are packed, and is
/// decoded again when its pixels are read. A change to the pixels lets the file go, as it no longer tells them.
TEST_F(Pictures, APictureFromAFileIsHeldAsTheFileUntilItsPixelsAreWanted) {
    const std::filesystem::path folder = testing::TempDir() + concat("mavu-packed-", getpid());
    std::filesystem::create_directories(folder / "sprites");
    Bitmap noise(5, 3);
    // As 37 is odd, the 60 bytes of the 5 x 3 picture all differ: 11, 48, 85 and so on, wrapping
    // at 256. A swapped channel or pixel therefore shows.
    for (size_t i = 0; i < noise.pixels.size(); ++i) noise.pixels[i] = uint8_t(i * 37 + 11);
    for (const char* name : {"drawn", "waiting"})
        Files::writeBytes((folder / "sprites" / concat(name, ".png")).string(), encodePng(noise));
    Resources::addFolder(folder.string());
    const auto target = make<RenderTexture>(5, 3);

    const auto drawn = Resources::load<Texture2D>("sprites/drawn");
    EXPECT_FALSE(drawn->packed());
    // Loading alone leaves the pixels in memory; the blit uploads them, and after that the file
    // can stand in for them.
    Graphics::blit(drawn, target);
    EXPECT_TRUE(drawn->packed());
    EXPECT_EQ(target->read(), noise);
    EXPECT_EQ(drawn->bitmap(), noise);
    EXPECT_FALSE(drawn->packed()) << "pixels that were read are kept for the next read";

    const auto waiting = Resources::load<Texture2D>("sprites/waiting"), own = plain({1, 2, 3, 4});
    // Packs waiting, which was never drawn, and drawn, whose pixels came back when bitmap() read
    // them.
    Texture2D::packAll();
    EXPECT_TRUE(waiting->packed() && drawn->packed());
    EXPECT_FALSE(own->packed()) << "pixels made in memory have no file to stand for them";
    EXPECT_EQ(waiting->getPixel(4, 2), Color(texel(noise, 4, 2)));

    // The change is made to pixels decoded again by getPixel. Packing now would lose the red
    // pixel, so packAll must pass this texture over even after it is uploaded. Pixel (1, 0) shows
    // that the rest of the picture is still there.
    waiting->setPixel(0, 0, Color::red);
    waiting->apply();
    Graphics::blit(waiting, target);
    Texture2D::packAll();
    EXPECT_FALSE(waiting->packed());
    EXPECT_EQ(texel(target->read(), 0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(texel(target->read(), 1, 0), texel(noise, 1, 0));
    std::filesystem::remove_all(folder);
}

/// A computed picture lets go of its pixels as one from a file does, and makes them again when they are read.
TEST_F(Pictures, AComputedPictureIsMadeAgainWhenItsPixelsAreWanted) {
    const Bitmap made = patternPicture("noise/clouds");
    const auto clouds = makePattern("noise/clouds");
    const auto target = make<RenderTexture>(made.width, made.height);
    EXPECT_FALSE(clouds->packed());
    Graphics::blit(clouds, target);
    EXPECT_TRUE(clouds->packed());
    EXPECT_EQ(target->read(), made);
    EXPECT_EQ(clouds->bitmap(), made);
    Texture2D::packAll();
    EXPECT_TRUE(clouds->packed());
    EXPECT_EQ(clouds->getPixel(3, 5), Color(texel(made, 3, 5)));

    clouds->setPixel(0, 0, Color::red);
    // There is no apply() before this: setPixel alone must be enough to keep the pixels from being
    // dropped.
    Texture2D::packAll();
    EXPECT_FALSE(clouds->packed()) << "changed pixels are no longer those that the pattern makes";
    EXPECT_EQ(clouds->getPixel(0, 0), Color::red);
}

TEST_F(Pictures, BytesSurviveCopiesAndMirrorsExactly) {
    Bitmap noise(37, 21);
    // Every 28 bytes, which is seven pixels, one alpha is set to 0 while its colour stays. The
    // first pixel is 0, 1, 2, 0, so a step that multiplied colour by alpha would lose the 1 and
    // the 2.
    for (size_t i = 0; i < noise.pixels.size(); ++i) noise.pixels[i] = i % 28 == 3 ? 0 : uint8_t(i * i / 7 + i);
    const auto source = make<Texture2D>(noise);
    const auto target = make<RenderTexture>(37, 21);
    EXPECT_EQ(target->read(), Bitmap(37, 21));

    Graphics::blit(source, target);
    EXPECT_EQ(target->read(), noise);

    // Scale -1 with offset 1 turns v into 1 - v, which mirrors the rows. readPixels takes from the
    // active target, so that is set first; from here on the flipped noise is what source holds.
    Graphics::blit(source, target, {1, -1}, {0, 1});
    RenderTexture::setActive(target);
    source->readPixels({0, 0, 37, 21});
    noise.flipRows();
    EXPECT_EQ(source->bitmap(), noise);

    // A raw save, loaded into another texture and drawn: straight alpha, so even colour under alpha 0 stays.
    const std::string raw = folder() + "/layer.raw";
    Files::writeBytes(raw, source->rawData());
    const auto loaded = make<Texture2D>(37, 21);
    loaded->loadRawData(Files::readBytes(raw));
    loaded->apply();
    Graphics::blit(loaded, target);
    EXPECT_EQ(target->read(), noise);

    // The texture needs 37 * 21 * 4 = 3108 bytes. Raw data of the wrong size throws, an
    // undecodable image returns false, and both must leave the old pixels in place.
    EXPECT_THROW(source->loadRawData(Bytes(5)), std::exception);
    EXPECT_FALSE(source->loadImage(asBytes("no picture")));
    EXPECT_EQ(source->bitmap(), noise);
}

TEST_F(Pictures, TheWindowShowsTheScreenTheRightWayUpInItsOwnColours) {
    const Color32 below(200, 100, 50, 255), corner(30, 160, 220, 255);
    // With empty culling masks the cameras paint just their backgrounds. The one with depth 1
    // comes later and covers the screen from (64, 64) up; its rectangle reaches past the edge and
    // is cut there.
    for (auto [color, place, depth] : {std::tuple{below, Rect(0, 0, 1, 1), 0}, {corner, Rect(0.5f, 0.5f, 1, 1), 1}}) {
        auto camera = SceneData::parse(R"({Camera: {clearFlags: SolidColor, cullingMask: []}})")->get<Camera>();
        camera->setBackgroundColor(Color(color));
        camera->setRect(place);
        camera->setDepth(float(depth));
    }
    const Bitmap screen = Rendering::readScreen();
    ASSERT_EQ(texel(screen, 120, 120), corner);

    // The window of the tests is 16 pixels square, the screen 128: every eighth pixel is shown.
    Rendering::present(16, 16);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Pixels (7, 7) and (8, 8) lie on either side of the border: they show screen pixels 60 and
    // 68, around the edge at 64. A mirrored or shifted picture would fail at one of these points.
    for (auto [x, y] : {std::pair{1, 1}, {14, 1}, {1, 14}, {14, 14}, {8, 8}, {7, 7}}) {
        Color32 shown;
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &shown);
        // The window's own alpha is left out of the comparison.
        shown.a = 255;
        EXPECT_EQ(shown, texel(screen, x * 8 + 4, y * 8 + 4)) << x << ", " << y;
        EXPECT_EQ(shown, x >= 8 && y >= 8 ? corner : below) << x << ", " << y;
    }
}

/// Where the context can read samples one by one, a multisampled picture is resolved by a program of ours, which the
/// driver keeps between runs, rather than by its own copy. It gives the copy's pixels, in the same area alone, and
/// leaves the state of the pass as it was.
TEST_F(Pictures, SamplesResolveByOurProgramToThePixelsOfTheDriversCopy) {
    ASSERT_TRUE(gl::hasMultisampleTextures());
    gl::MultisampleBuffer samples(64, 64);
    EXPECT_NE(samples.colorTexture, 0u);

    // Slanted edges over shaded triangles: most edge pixels hold four samples whose sum is no multiple of four.
    const GLuint fan = gl::linkProgram("fan", R"(#version 300 es
out vec4 shade;
void main() {
    vec2 corners[3] = vec2[](vec2(-0.9, -0.7), vec2(0.8, -0.95), vec2(0.1, 0.85));
    float turn = float(gl_VertexID / 3) * 2.1;
    vec2 corner = corners[gl_VertexID % 3] * (1.0 - float(gl_VertexID / 3) * 0.25);
    gl_Position = vec4(mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * corner, 0.0, 1.0);
    shade = vec4(gl_VertexID % 3 == 0, gl_VertexID % 3 == 1, float(gl_VertexID) / 9.0, 0.3 + float(gl_VertexID) / 13.0);
})",
                                       R"(#version 300 es
precision highp float;
in vec4 shade;
out vec4 result;
void main() { result = shade; })");
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, samples.framebuffer);
    glViewport(0, 0, 64, 64);
    const Color32 ground(51, 115, 179, 255);
    gl::clearColor(Color(ground));
    glUseProgram(fan);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 9);
    glUseProgram(0);
    glDeleteProgram(fan);

    const Rect area(5, 3, 50, 57);
    // Differs from the ground colour, so a resolve that writes outside the area is caught.
    const Color32 around(9, 8, 7, 6);
    const auto ours = make<RenderTexture>(64, 64), drivers = make<RenderTexture>(64, 64);
    for (const auto& target : {ours, drivers}) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target->framebuffer());
        gl::clearColor(Color(around));
    }
    // An unusual viewport and enabled blending are set so that a resolve that fails to restore
    // them is noticed.
    glViewport(1, 2, 3, 4);
    glEnable(GL_BLEND);
    gl::resolve(samples, ours->framebuffer(), area);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(std::vector(viewport, viewport + 4), std::vector({1, 2, 3, 4}));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    glDisable(GL_BLEND);
    gl::copyArea(samples.framebuffer, drivers->framebuffer(), area);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    const Bitmap resolved = ours->read(), copied = drivers->read();
    int drawn = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Color32 mine = texel(resolved, x, y), theirs = texel(copied, x, y);
            // Centres are tested, so the area holds columns 5 to 54 and rows 3 to 59, which is
            // 2850 pixels.
            if (!area.contains(Vector2(float(x) + 0.5f, float(y) + 0.5f))) {
                ASSERT_EQ(mine, around) << x << ", " << y;
                continue;
            }
            // Four samples that add up to 10 average 2.5, which one way may round to 2 and the
            // other to 3.
            ASSERT_TRUE(isNear(mine, theirs, 1)) << x << ", " << y;
            drawn += mine != around && mine != ground;
        }
    // Without this the comparison would also pass if the triangles had never been drawn.
    EXPECT_GT(drawn, 500);
}

TEST_F(Pictures, ThePoolGivesBackWhatWasLeftInItAndKeepsOnlySoMuch) {
    const auto used = RenderTexture::getTemporary(8, 8);
    EXPECT_EQ(used->read(), Bitmap(8, 8));
    Graphics::blit(plain({1, 2, 3, 4}), used);
    RenderTexture::releaseTemporary(used);
    EXPECT_NE(RenderTexture::getTemporary(8, 4), used);
    // A texture of the same size comes back with its old contents, so whoever takes one must clear
    // it or cover it fully.
    const auto again = RenderTexture::getTemporary(8, 8);
    EXPECT_EQ(again, used);
    EXPECT_EQ(texel(again->read(), 3, 3), Color32(1, 2, 3, 4));

    std::vector<Ref<RenderTexture>> large;
    for (int i = 0; i < 3; ++i) large.push_back(RenderTexture::getTemporary(2048, 1024));
    // The order of release decides the order of removal. The trimming happens during step(), and
    // the texture still in use, again, is not touched by it.
    for (const auto& texture : large) RenderTexture::releaseTemporary(texture);
    step();
    EXPECT_FALSE(large.front()) << "what has rested longest goes first";
    EXPECT_TRUE(large[1] && large.back() && again);
}

TEST_F(Pictures, AlphaBlitIsATrueOverWithAndWithoutTargetReads) {
    // Half of blue over half of red: s = d = 0.5, a = 0.75, red = 0.25 / 0.75, blue = 0.5 / 0.75.
    const std::pair<Color32, float> halves[] = {{{0, 0, 255, 128}, 1}, {{0, 0, 255, 255}, 0.5f}};
    for (bool forbidden : {false, true})
        for (auto [blue, alpha] : halves) {
            Rendering::forbidTargetReads(forbidden);
            const auto target = make<RenderTexture>(4, 4);
            const auto over = Material::create("blit");
            // Over an empty target the result is the source itself: the colour is divided by the
            // new alpha, so red stays 255 rather than 128.
            Graphics::blit(plain({255, 0, 0, 128}), target, over);
            EXPECT_TRUE(isNear(texel(target->read(), 1, 1), {255, 0, 0, 128}));

            over->setFloat("_alpha", alpha);
            Graphics::blit(plain(blue), target, over);
            EXPECT_TRUE(isNear(texel(target->read(), 1, 1), {85, 0, 170, 192})) << forbidden << " " << alpha;
        }
}

TEST_F(Pictures, ScalingLeavesNoDarkFringeAndAveragesWhatItShrinks) {
    const auto stripes = make<Texture2D>(64, 64);
    // Every fourth column is opaque white and the others are transparent black.
    for (int i = 0; i < 64 * 64; i += 4) stripes->setPixel(i % 64, i / 64, Color::white);
    stripes->apply();

    const auto larger = make<RenderTexture>(150, 150), smaller = make<RenderTexture>(8, 8);
    Graphics::blit(stripes, larger);
    Graphics::blit(stripes, smaller);
    const Bitmap row = larger->read({0, 70, 150, 1});
    // Between a white and a clear column alpha may fall, but red must stay 255. Averaging colour
    // without weighting it by alpha would darken these pixels.
    for (int x = 0; x < 150; ++x) EXPECT_TRUE(texel(row, x, 0).a == 0 || texel(row, x, 0).r == 255) << x;
    // Each small pixel stands for an 8 x 8 block with two white columns: 16 of 64 pixels, so alpha
    // is 255 / 4, about 64, with the colour still white.
    EXPECT_TRUE(isNear(texel(smaller->read(), 4, 4), {255, 255, 255, 64}));
}

TEST_F(Pictures, MarksKeepTheirOrderAndValuesAndShareADraw) {
    makePaper();
    const auto ink = Material::create("transparent");
    for (int i = 0; i < 1000; ++i) mark(ink, Color::green, {-20, 0});
    mark(ink, Color::red, {-20, 0});
    mark(ink, Color::blue.withAlpha(0.5f), {0, 20});
    // The new texture applies to the mark after it, not to those already queued. It splits the
    // work in two: 1002 marks share one draw and the last has its own.
    ink->setMainTexture(plain({0, 0, 0, 255}));
    mark(ink, Color::white, {20, 0});

    const uint64_t draws = Rendering::statistics().draws;
    // Three frames still count two draws, so a mark is drawn once and not repeated.
    step(3);
    EXPECT_EQ(Rendering::statistics().draws - draws, 2u);
    const Bitmap picture = paper->read();
    EXPECT_TRUE(isNear(texel(picture, 12, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(isNear(texel(picture, 32, 52), {0, 0, 255, 128}));
    EXPECT_TRUE(isNear(texel(picture, 52, 32), {0, 0, 0, 255}));

    mark(ink, Color::white, {0, 0});
    // The mark was queued before the clear, so it must not turn up on the paper afterwards.
    Graphics::clear(paper, Color::clear);
    step();
    EXPECT_EQ(paper->read(), Bitmap(64, 64));
}

TEST_F(Pictures, BrushBlends) {
    // Blue of alpha 0.4 falls on red of alpha 0.6. Erase leaves 0.6 * (1 - 0.4) = 0.36, or 92.
    // alphaLock keeps 0.6 and mixes colour 0.4 to 0.6. With coverage 0.5, mix averages the alphas
    // to 0.5, and its red is 0.5 * 0.6 / 0.5 = 0.6, or 153.
    const std::pair<const char*, Color32> cases[]{
        {"max", {0, 0, 255, 153}},     {"erase", {255, 0, 0, 92}},  {"alphaLock", {153, 0, 102, 153}},
        {"replace", {0, 0, 255, 102}}, {"mix", {153, 0, 102, 128}},
    };
    makePaper();
    for (const auto& [blend, expected] : cases) {
        const std::string source = concat("#pragma color _Color 1 1 1 1\n#pragma blend ", blend, "\nvec4 shade() {",
                                          blend == std::string("mix") ? "coverage = 0.5;" : "", "return vColor; }");
        Graphics::clear(paper, Color::red.withAlpha(0.6f));
        mark(make<Material>(make<Shader>(blend, source)), Color::blue.withAlpha(0.4f), {0, 0});
        step();
        EXPECT_TRUE(isNear(texel(paper->read(), 32, 32), expected)) << blend;
    }
}

TEST_F(Pictures, ALayerOnTheScreenFollowsItsTexture) {
    makePaper();
    // Here 320 units span the 128 pixels of the screen, 0.4 pixels a unit, so the paper covers
    // about 51 to 77 and a mark at x = 20 appears at 72.
    const auto layer = SceneData::parse(R"(
        layer: paper
        Camera: {orthographic: true, orthographicSize: 160, nearClipPlane: -10, clearFlags: SolidColor,
                 backgroundColor: "#FFFFFF", cullingMask: [paper]}
        MeshFilter: {mesh: {shape: quad, size: [64, 64]}}
        MeshRenderer: {material: blit})");
    layer->get<MeshRenderer>()->material()->setMainTexture(paper);

    const auto ink = Material::create("transparent");
    for (float x : {-20.f, 20.f}) {
        mark(ink, Color::red, {x, 0}, 17);
        step();
        EXPECT_TRUE(isNear(pixel({64 + x * 0.4f, 64}), {255, 0, 0, 255}));
    }
    // Red and the white background both have a red channel of 255, so a lower value along this row
    // comes from wrong filtering at an edge.
    for (int x = 48; x < 80; ++x) EXPECT_GE(pixel(Vector2(x, 64)).r, 253) << "dark fringe at " << x;

    Graphics::clear(paper, Color::clear);
    mark(ink, Color::blue, {0, 0}, 64);
    step();
    // The paper is cleared after the frame that painted it blue, and the screen must follow with
    // no step() asked for here.
    Graphics::clear(paper, Color::clear);
    EXPECT_TRUE(isNear(pixel({56, 64}), {255, 255, 255, 255}));
}

TEST_F(Pictures, MaterialsKeepValuesAcrossShadersAndRenderersCopyThemOnce) {
    const auto renderer =
        SceneData::parse("{MeshRenderer: {material: {shader: lit, _Color: '#FF0000', _Outline: 0.3}}}")
            ->get<MeshRenderer>();
    const Ref<Material> shared = renderer->sharedMaterial(), own = renderer->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own, renderer->material());
    // The lit shader has no _Outline, yet the value from the description is kept, and it reads as
    // 0.3 once toon is set.
    EXPECT_FALSE(own->hasProperty("_Outline"));
    EXPECT_EQ(own->getFloat("_Unknown"), 0);

    own->setShader(Shader::find("toon"));
    own->setInt("_Cull", 0);
    EXPECT_EQ(own->color(), Color::red);
    EXPECT_EQ(own->getFloat("_Outline"), 0.3f);
    EXPECT_EQ(shared->getInt("_Cull"), 2);

    // The copy belongs to the renderer and goes with its object, while the shared material
    // outlives it.
    renderer->object()->destroy();
    step(2);
    EXPECT_TRUE(own.destroyed() && shared);
    EXPECT_THROW(Shader("odd", "#pragma blend sideways"), DataError);
}

}  // namespace
}  // namespace mavu
