#include "engine/input/InputFeed.h"
#include "engine/io/Files.h"
#include "engine/io/Gif.h"
#include "engine/io/ImageCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/RawImage.h"
#include "foundation/FoundationTest.h"
#include "foundation/textures/GifTexture.h"
#include "foundation/textures/RenderTarget.h"
#include "foundation/textures/Screenshot.h"

namespace mavu {
namespace {

constexpr Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};

/// Of one colour where `isInside`, and transparent elsewhere.
template <class Inside>
Bitmap patch(int width, int height, Color32 color, Inside isInside) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (isInside(x, y)) std::memcpy(picture.at(x, y), &color, 4);
    return picture;
}

Bitmap plain(int width, int height, Color32 color) {
    return patch(width, height, color, [](int, int) { return true; });
}

testing::AssertionResult has(const Bitmap& picture, int x, int y, Color32 color, int tolerance = 2) {
    const int wanted[] = {color.r, color.g, color.b, color.a};
    for (int c = 0; c < 4; ++c)
        if (std::abs(picture.at(x, y)[c] - wanted[c]) > tolerance)
            return testing::AssertionFailure() << "channel " << c << " is " << int(picture.at(x, y)[c]);
    return testing::AssertionSuccess();
}

using Textures = FoundationTest;

TEST_F(Textures, AComposedAndMirroredPictureIsSavedUprightInEachFormat) {
    const RenderTarget target(32, 32);
    target.blit(make<Texture2D>(patch(32, 32, red, [](int, int y) { return y >= 16; })), 0.5f);
    target.blit(make<Texture2D>(patch(32, 32, blue, [](int x, int) { return x < 16; })), 0.5f);
    GraphicsEx::mirror(target.renderTexture, true);
    for (const char* name : {"a.png", "a.jpg", "a.bmp"})
        EXPECT_TRUE(finish(TextureEx::save(target.renderTexture, file(name), 95)).valueOr(false));

    const Bitmap png = decodeImage(Files::readBytes(file("a.png")));
    EXPECT_TRUE(has(png, 8, 24, {255, 0, 0, 128}));
    EXPECT_TRUE(has(png, 24, 24, {85, 0, 170, 191}));
    EXPECT_TRUE(has(png, 24, 8, {0, 0, 255, 128}));
    // A JPEG has no alpha: the half red lies over the window's underlay, black at first.
    EXPECT_TRUE(has(decodeImage(Files::readBytes(file("a.jpg"))), 8, 24, {128, 0, 0, 255}, 6));
    EXPECT_EQ(Files::readBytes(file("a.bmp")), png.pixels);

    const RenderTarget reloaded(32, 32, Color::green);
    TextureEx::load(reloaded.renderTexture, file("a.bmp"));
    EXPECT_EQ(reloaded.renderTexture->read(), png);
}

TEST_F(Textures, TheFormatGoesByTextAnywhereInThePath) {
    const Ref<Texture2D> texture = make<Texture2D>(plain(2, 2, blue));
    constexpr int jpeg = 0xFF, png = 0x89, raw = 0;
    const std::pair<const char*, int> cases[] = {{"a.JPG", jpeg},     {"a.jpeg", jpeg}, {"a.png.jpg", jpeg},
                                                 {"a.jpg.png", jpeg}, {"a.PNG/b", png}, {"a.Jpg", raw},
                                                 {".png", raw},       {"a.bmp", raw}};
    for (const auto& [path, firstByte] : cases) EXPECT_EQ(TextureEx::getData(texture, path).front(), firstByte) << path;
}

TEST_F(Textures, ABadFileLeavesThePictureAsItWas) {
    const RenderTarget target(4, 4, Color::red);
    Files::writeText(file("bad.png"), "no picture");
    Files::writeText(file("short.bmp"), "1234");

    EXPECT_FALSE(TextureEx::load(target.renderTexture, file("missing.png")));
    EXPECT_EQ(takeErrors("File is not exist!  path="), 1);
    EXPECT_FALSE(TextureEx::load(target.renderTexture, file("bad.png")));
    EXPECT_EQ(takeErrors("LoadImage fail!  path="), 1);
    EXPECT_ANY_THROW(TextureEx::load(target.renderTexture, file("short.bmp")));
    target.blit(target.renderTexture, 0.5f);
    EXPECT_EQ(takeErrors("from == to"), 1);
    EXPECT_EQ(target.renderTexture->read(), plain(4, 4, red));
}

TEST_F(Textures, ASaveTellsOfItsFailureAndAlwaysRestoresTheActiveTexture) {
    const RenderTarget a(4, 4), b(4, 4);
    {
        const FileFault fullDisk(FileOperation::Write);
        EXPECT_EQ(finish(TextureEx::save(a.renderTexture, file("a.png"))).get<bool>(), false);
        EXPECT_EQ(takeErrors("task.isFaulted  exception="), 1);
    }

    std::atomic<bool> mayWrite = false;
    const FileFault slowDisk([&](FileOperation, const std::string&) { return mayWrite.wait(false), false; });
    const Ref<Transform> host = SceneObject::create()->transform();
    const Routine first = host->startRoutine(TextureEx::save(a.renderTexture, file("a.png")));
    const Routine second = host->startRoutine(TextureEx::save(b.renderTexture, file("b.png")));
    step(2);
    first.stop();
    EXPECT_EQ(RenderTexture::active(), b.renderTexture);
    second.stop();
    EXPECT_FALSE(RenderTexture::active());
    mayWrite = true;
    mayWrite.notify_all();
    ThreadPool::drainAll();
}

TEST_F(Textures, ASaveThatIsBeingWrittenOutlivesTheWorld) {
    const FileFault slowDisk([](FileOperation operation, const std::string&) {
        if (operation == FileOperation::Write) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return false;
    });
    const Ref<RenderTexture> picture = make<RenderTexture>(4, 4);
    TextureEx::clear(picture, Color::red);
    SceneObject::create()->transform()->startRoutine(TextureEx::save(picture, file("last.png")));
    step();
    restart();
    EXPECT_EQ(decodeImage(Files::readBytes(file("last.png"))), plain(4, 4, red));
}

TEST_F(Textures, PixelsSurviveTheWayInAndOutAndAMirrorInPlace) {
    const RenderTarget target(1, 2);
    TextureEx::setPixels(target.renderTexture, std::array{Color::red, Color::blue});
    TextureEx::clearDepth(target.renderTexture);
    EXPECT_EQ(TextureEx::getPixels32(target.renderTexture), (std::vector{red, blue}));
    EXPECT_EQ(TextureEx::getPixels(target.renderTexture), (std::vector{Color::red, Color::blue}));
    const RenderTarget green(16, 8, Color::green);
    const Bitmap jpeg = decodeImage(TextureEx::encodeToJPG(green.renderTexture, 90));
    EXPECT_EQ(jpeg.width, 16);
    EXPECT_TRUE(has(jpeg, 8, 4, {0, 255, 0, 255}, 6));

    const Ref<Texture2D> copy = target.getTexture2D();
    GraphicsEx::mirror(copy, false);
    EXPECT_EQ(copy->getPixels32(), (std::vector{blue, red}));
}

TEST_F(Textures, AFittedBlitKeepsTheShapeOfItsSource) {
    const RenderTarget target(40, 40);
    target.blit(make<Texture2D>(patch(20, 40, red, [](int x, int) { return x > 0 && x < 19; })));
    const Bitmap picture = target.renderTexture->read();
    for (const auto& [x, alpha] : {std::pair(10, 0), {11, 255}, {28, 255}, {29, 0}})
        EXPECT_EQ(picture.at(x, 20)[3], alpha) << x;
}

class Captures : public FoundationTest {
protected:
    /// Blue, with red over the top half.
    Captures() {
        camera = SceneData::parse(R"(
            name: camera
            tag: MainCamera
            Camera: {clearFlags: SolidColor, backgroundColor: "#0000FF", orthographic: true}
            children:
              - {name: top, Transform: {localPosition: [0, 50, 5], localScale: [100, 100, 1]}, SpriteRenderer: {}})")
                     ->get<Camera>();
        camera->find<SpriteRenderer>("top")->setSprite(make<Sprite>(make<Texture2D>(plain(100, 100, red))));
    }

    Ref<Camera> camera;
};

TEST_F(Captures, ALargeCaptureBecomesAnUprightThumbnailAndLeavesTheViewAlone) {
    step();
    const Bitmap before = screen();
    {
        Screenshot shot(1920, 1080);
        step();
        EXPECT_FALSE(shot.done);
        step();
        ASSERT_TRUE(shot.done);
        TextureEx::save(shot.clampSize(160).scaleTexture, file("icon.jpg"));
        EXPECT_EQ(shot.clampSizeCenter(160).scaleTexture->size(), Vector2(90, 90));
    }
    const Bitmap icon = decodeImage(Files::readBytes(file("icon.jpg")));
    ASSERT_EQ(std::pair(icon.width, icon.height), std::pair(160, 90));
    EXPECT_TRUE(has(icon, 80, 80, red, 6));
    EXPECT_TRUE(has(icon, 80, 10, blue, 6));
    step();
    EXPECT_TRUE(screen() == before);
}

TEST_F(Captures, TheCameraFormTakesItsViewportAndAnAbandonedCaptureIsHarmless) {
    camera->setRect({0.5f, 0.5f, 0.25f, 0.25f});
    Screenshot{camera};
    Screenshot shot;
    step(2);
    ASSERT_TRUE(shot.done);
    EXPECT_EQ(shot.texture()->size(), Vector2(320, 180));
    const Bitmap enlarged = shot.clampSize(640).scaleTexture->bitmap();
    EXPECT_TRUE(has(enlarged, 630, 350, red));
    EXPECT_TRUE(has(enlarged, 10, 10, blue));
    EXPECT_FALSE(camera->get<ICameraHook>());
}

TEST_F(Captures, AJpegOfAViewLaysTheUnderlayUnderWhatIsClearAndAPngKeepsItClear) {
    camera->setBackgroundColor(Color::clear);
    Rendering::setUnderlay(Color(Color32{40, 120, 200, 255}));
    Screenshot shot(160, 90);
    step(2);
    ASSERT_TRUE(shot.done);
    TextureEx::save(shot.texture(), file("view.jpg"));
    TextureEx::save(shot.texture(), file("view.png"));
    Files::writeBytes(file("frame.jpg"), shot.texture()->encodeToJPG(90));

    const Bitmap png = decodeImage(Files::readBytes(file("view.png")));
    EXPECT_TRUE(has(png, 80, 20, {0, 0, 0, 0}));
    EXPECT_TRUE(has(png, 80, 70, red));
    for (const char* name : {"view.jpg", "frame.jpg"}) {
        const Bitmap jpeg = decodeImage(Files::readBytes(file(name)));
        EXPECT_TRUE(has(jpeg, 80, 20, {40, 120, 200, 255}, 6)) << name;
        EXPECT_TRUE(has(jpeg, 80, 70, red, 6)) << name;
    }
}

class GifPlayers : public FoundationTest {
protected:
    /// Five frames of a tenth of a second, 20 x 10, whose red counts them in fifties.
    GifPlayers() {
        std::vector<Bitmap> frames;
        for (int i = 0; i < 5; ++i) frames.push_back(plain(20, 10, {uint8_t(i * 50), 0, 0, 255}));
        GifEncoder encoder;
        encoder.setDelay(100);
        encoder.buildPalette(frames);
        for (const Bitmap& frame : frames) encoder.addFrame(frame);
        encoder.finish(file("a.gif"));
    }

    template <class Player>
    Ref<Player> place() {
        const Ref<SceneObject> ui =
            SceneData::parse("{name: ui, RectTransform: {}, Canvas: {}, children: [{name: gif, RawImage: {}}]}");
        const Ref<Player> player = ui->find("gif")->add<Player>();
        player->m_GifFileNameOrUrl = "file://" + file("a.gif");
        player->m_MaxTextureSize = 48;
        return player;
    }

    int shownFrame() { return pixel(at("gif")).r / 50; }
};

TEST_F(GifPlayers, FramesFollowTheirDelaysTimesTheSpeed) {
    const Ref<GifTexture> player = place<GifTexture>();
    player->m_Speed = 2;
    finish(player->download());
    step();
    EXPECT_EQ(player->get<RectTransform>()->size(), Vector2(100, 50));
    std::string seen;
    for (int i = 0; i < 6; ++i, step(3)) seen += toText(shownFrame());
    EXPECT_THAT("1234012340", testing::HasSubstr(seen.substr(1)));

    finish(player->download());
    EXPECT_EQ(takeErrors("m_GifFrames != null"), 1);
    const Ref<RawImage> image = player->get<RawImage>();
    player->destroyNow();
    step();
    EXPECT_FALSE(image->texture());
    EXPECT_EQ(image->uvRect(), Rect(0, 0, 1, 1));
}

TEST_F(GifPlayers, FramesThatDoNotFitFailUnlessTheyMayShrink) {
    const Ref<GifTexture> player = place<GifTexture>();
    player->m_MaxTextureSize = 24;
    for (const bool shrinks : {false, true}) {
        player->m_ShrinkFrameToFitTexture = shrinks;
        finish(player->download());
        step();
        EXPECT_EQ(player->getCurrentLoadingState() == GifTexture::LoadingState::Succeeded, shrinks);
    }
}

TEST_F(GifPlayers, ARendererShowsItsFrameThroughItsOwnMaterial) {
    const Ref<Material> shared = Material::create("lit");
    const Ref<GifTexture> player = place<GifTexture>();
    const Ref<Renderer> renderer = player->add<MeshRenderer>();
    renderer->setSharedMaterial(shared);
    finish(player->download());
    wait(0.15f);

    // The second frame, of two columns and three rows that lie a pixel apart.
    const Ref<Material> own = renderer->material();
    EXPECT_EQ(Rect(own->mainTextureOffset(), own->mainTextureScale()), Rect(21 / 41.f, 0, 20 / 41.f, 10 / 32.f));
    EXPECT_EQ(shared->mainTextureScale(), Vector2::one);
    player->destroyNow();
    EXPECT_EQ(own->mainTextureScale(), Vector2::one);
}

TEST_F(GifPlayers, TiltPicksOneFrameForEachDegree) {
    finish(place<GifTexture2>()->download());
    InputFeed::setAttitude(Quaternion::euler(0, 8.5f, 0));
    step(2);
    EXPECT_EQ(shownFrame(), 3);
}

}  // namespace
}  // namespace mavu
