/*
 * Drives the message channel between the app and its host in both directions. Outgoing calls on
 * the bridge are compared as JSON texts collected in sent; incoming ones go through host() as a
 * method name, a caret and a payload, and their effect is then read from the scene, the camera or
 * the pixels on screen. Effects can need frames to appear, so the tests step or wait between a
 * message and its checks. Errors and sent messages are taken out of their logs as they are
 * counted, which lets one test check several rounds.
 */
#include "application/AppTest.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Localization.h"
#include "engine/platform/HostChannel.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "scene/camera/QmCamera.h"

namespace mavu {
namespace {

using Texts = std::vector<std::string>;

class HostMessages : public AppTest {
protected:
    std::string writePicture(const std::string& name, Color32 color) const {
        Bitmap picture(4, 4);
        for (int i = 0; i < 16; ++i) std::memcpy(picture.at(i % 4, i / 4), &color, 4);
        Files::writeBytes(folder() + "/" + name, encodePng(picture));
        return folder() + "/" + name;
    }
    // Sends the painting through the host channel, as the host would, and runs five frames so that
    // the pictures and the new frame are in place before a test looks at them. The first url is
    // the picture before the figure, the second the one behind it.
    static void paint(Texts urls, std::vector<int> size) {
        host("paintingImages^" + toJson(QmZk2m::PaintingImagesJ{std::move(urls), std::move(size)}));
        step(5);
    }

    // Both are fetched while the fixture is being built, so the app has to be up by the end of the
    // base constructor.
    Ref<QmZk2m> bridge = QmZk2m::singleton();
    Ref<QmCamera> rig = QmCamera::singleton();
};

// Pins the exact text of the outgoing messages, key order and letter case included: media types go
// out in lower case, while SetPaintImage and CreatePaint keep their capitals. The first expected
// text, preloadCompleted, comes from the start of the app and not from a call made here.
TEST_F(HostMessages, AreWrittenAsTheHostExpectsThem) {
    // Set first because the archive and refreshArchives messages carry it as figuroId.
    app()->actorId = "a/1";
    bridge->sendOpenCompleted("");
    bridge->hidden();
    bridge->shareContent("folder", "Gif", "/a.gif", "/a.jpg");
    bridge->saveToAlbum("/a.png", "Image");
    bridge->selectImages(true);
    bridge->openFunctionDetail("pro_props");
    bridge->archiveHandle("delete", "/a.json");
    bridge->archiveHandle("save", "/a.json", {"组", "\"1\"", "Anna"});
    // Of each dependency just the first field, its id, is sent, in the order given: b stays before
    // a.
    bridge->downloadDependencies({{"b", "B", "b.mavu"}, {"a", "A", "a.mavu"}}, "/a.json");
    bridge->refreshArchives();
    bridge->helpHandle("pro");
    bridge->setPaintImage("/t.png");
    bridge->createPaintInfo("");

    Texts texts;
    for (const Data& message : sent) texts.push_back(message.json());
    const Texts expected{
        R"({"method":"preloadCompleted"})",
        R"({"method":"openCompleted","error":""})",
        R"({"method":"hidden"})",
        R"({"method":"shareContent","platform":"folder","mediaType":"gif","url":"/a.gif","iconUrl":"/a.jpg"})",
        R"({"method":"saveToAlbum","mediaType":"image","url":"/a.png"})",
        R"({"method":"selectImages","allowsMultipleSelection":true})",
        R"({"method":"openFunctionDetail","functionName":"pro_props"})",
        R"({"method":"archive","handle":"delete","path":"/a.json","tag":"","name":"","actorName":"","figuroId":"a/1"})",
        R"({"method":"archive","handle":"save","path":"/a.json","tag":"组","name":"\"1\"","actorName":"Anna","figuroId":"a/1"})",
        R"({"method":"downloadDependencies","ds":["b","a"]})",
        R"({"method":"refreshArchives","figuroId":"a/1"})",
        R"({"method":"help","handle":"pro"})",
        R"({"method":"SetPaintImage","url":"/t.png"})",
        R"({"method":"CreatePaint","url":""})"};
    EXPECT_EQ(texts, expected);
}

// An exception thrown by the host's handler must end in the bridge as one logged error and not
// reach the caller of hidden().
TEST_F(HostMessages, AFailingHostCostsOnlyTheMessage) {
    HostChannel::provide(HostChannel::settings().bridgeClass, "zk2m",
                         [](const std::string&) { throw std::runtime_error("the host broke"); });
    bridge->hidden();
    EXPECT_EQ(takeErrors("the host broke"), 1);
}

// The texts fail at different depths: no caret, an unknown method, broken JSON, JSON of the wrong
// type, and values out of range. The last size would overflow a 32-bit product, as 2000000000 *
// 2000000000 is far above 2^31. Whatever the depth, the outcome is one error, no answer to the
// host and an unchanged model, painting and frame.
TEST_F(HostMessages, NonsenseIsLoggedAndChangesNothing) {
    open();
    const auto model = root()->actorRoot;
    for (const char* text : {"openFiguro",
                             "^",
                             "unheardOf^{}",
                             "m2zk^restartOrbel^",
                             "test_screenOrientation^",
                             "newRefer^/tmp/a.png",
                             "onPrepareAwake^",
                             "openFiguro^{",
                             "openFiguro^[1]",
                             R"(openFiguro^{"objectInfos":3})",
                             "selectedImages^x",
                             "archiveDownloadFinishX^",
                             "archiveDownloadFinishX^{}",
                             "refreshArchivesFinish^?",
                             "optimizeSetting^",
                             "setVexaLanguage^en",
                             R"(screenOrientation^{"screenOrientation":9})",
                             "paintingImages^{}",
                             R"(paintingImages^{"size":[4]})",
                             R"(paintingImages^{"size":[4,0]})",
                             R"(paintingImages^{"size":[-4,3]})",
                             R"(paintingImages^{"size":[2000000000,2000000000]})"}) {
        SCOPED_TRACE(text);
        // Emptied per text, so that an answer is blamed on the text that caused it.
        sent.clear();
        host(text);
        wait(2);
        EXPECT_EQ(takeErrors(), 1);
        EXPECT_TRUE(sent.empty());
    }
    EXPECT_EQ(root()->actorRoot, model);
    EXPECT_FALSE(bridge->hasPainting);
    EXPECT_EQ(rig->safeFrameIndex, -1);
}

TEST_F(HostMessages, SettingsTakeEffect) {
    auto message = visit();
    // Opening with optimize on selects deferred rendering, so the later switch to forward can be
    // put down to the host's message alone.
    message.optimize = true;
    open(message);
    EXPECT_EQ(Camera::main()->renderingPath(), RenderingPath::Deferred);
    host(R"(optimizeSetting^{"optimize":false})");
    EXPECT_EQ(Camera::main()->renderingPath(), RenderingPath::Forward);

    host(R"(setVexaLanguage^{"language":"TChinese"})");
    wait(0.2f);
    EXPECT_EQ(Localization::language(), "TChinese");
    host(R"(screenOrientation^{"screenOrientation":1})");
    EXPECT_EQ(Screen::size(), Vector2(720, 1280));

    // The start has already sent one preloadCompleted; without this the restart could not be told
    // from it. The payload "anything" is ignored.
    sent.clear();
    host("restartOrbel^anything");
    wait(1);
    EXPECT_EQ(take("preloadCompleted").size(), 1u);
}

TEST_F(HostMessages, PickedPicturesArriveAsPaths) {
    host(R"(selectedImages^{"urls":["/a^b.png","file:///home/a.png","file:///C:/a.png","file://a.png"]})");
    EXPECT_EQ(bridge->selectedImageUrls(), Texts({"/a^b.png", "/home/a.png", "C:/a.png", "a.png"}));
    bridge->selectImages(false);
    // Asking again forgets the last answer. No value means that the host has not answered yet; an
    // empty list, as after the next message, means that it answered without pictures.
    EXPECT_FALSE(bridge->selectedImageUrls());
    host("selectedImages^{}");
    EXPECT_EQ(bridge->selectedImageUrls(), Texts());
}

// The size is reduced to its ratio for the frame, 600 by 800 giving 3 by 4, while the shot itself
// is written at the full 600 by 800.
TEST_F(HostMessages, APaintingWithoutPicturesGetsAShotOfItsSize) {
    open();
    paint({}, {600, 800});
    EXPECT_TRUE(bridge->hasPainting);
    EXPECT_EQ(rig->safeFrameResolutions[0], Vector2(3, 4));
    EXPECT_NEAR(Camera::main()->aspect(), 0.75f, 0.01f);

    const auto answers = take("SetPaintImage");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["url"].asText(), folder() + "/data/modelresource/refer/temp.png");
    const auto shot = make<Texture2D>();
    ASSERT_TRUE(shot->loadImage(Files::readBytes(answers[0]["url"].asText())));
    EXPECT_EQ(shot->size(), Vector2(600, 800));
    // Compares the middle of the shot with a point near its left edge at the same height; equal
    // colours would mean that just the background was drawn.
    EXPECT_NE(shot->getPixel(300, 440), shot->getPixel(20, 440)) << "the figure is missing";

    // Makes writing temp.png fail as long as this object lives. The host must then hear nothing,
    // since an answer would name a picture that was not written.
    const FileFault fullDisk(FileOperation::Write, "temp.png");
    paint({}, {600, 800});
    EXPECT_EQ(takeErrors("temp.png"), 1);
    EXPECT_TRUE(take("SetPaintImage").empty());
}

TEST_F(HostMessages, PaintingsFillTheFrameBehindAndBeforeTheFigure) {
    open();
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    const std::string front = writePicture("front.png", red), back = writePicture("back.png", blue);
    // The camera's rect is in fractions of the screen, so its centre is scaled by the screen size
    // to get a pixel.
    const Vector2 chest = Camera::main()->rect().center() * Screen::size();

    paint({"", "file://" + back}, {2000, 2000});
    const Rect frame = Camera::main()->pixelRect();
    // One point 30 pixels left of the frame, where the painting must not reach, and one 2 pixels
    // inside its right edge, clear of the figure, where it must.
    const Vector2 outside(frame.x - 30, frame.center().y);
    const Vector2 right(frame.xMax() - 2, frame.center().y + 100);
    EXPECT_EQ(pixel(right), blue);
    EXPECT_NE(pixel(chest), blue);
    EXPECT_NE(pixel(outside), blue);
    EXPECT_FALSE(rig->vpFrontendLayerT()->activeSelf());

    const auto firstBack = rig->vpBackendLayerMat()->mainTexture();
    rig->mainCamera()->setFieldOfView(60);
    paint({front, back}, {1920, 1080});
    // A new painting frees the texture of the one it replaces; otherwise every painting would
    // leave its pictures in memory.
    EXPECT_TRUE(firstBack.destroyed());
    EXPECT_EQ(pixel(chest), red);
    // Each layer fills the view at its own depth. With a 60 degree field of view the height is 2 *
    // d * tan(30°): d = 0.2 gives 0.2309 and d = 600 gives 692.8. The width is 16/9 of that,
    // 0.4106 and 1231.7.
    EXPECT_CLOSE(rig->vpFrontendLayerT()->localScale(), Vector3(0.4106f, 0.2309f, 1), 1e-4f);
    EXPECT_CLOSE(rig->vpBackendLayerT()->localScale(), Vector3(1231.7f, 692.8f, 1), 0.1f);

    bridge->cleanPatingImage();
    EXPECT_NE(pixel(chest), red);
    EXPECT_NE(pixel(right), blue);
}

}  // namespace
}  // namespace mavu
