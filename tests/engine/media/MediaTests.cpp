/*
 * Writes a small sound and a small video into the test's folder, plays them through scene objects
 * and compares their state after known waits. The clip lasts 1 second and the video 1.5 seconds,
 * and the expected values follow from these lengths, so changing either file changes the numbers
 * in the tests.
 */
#include "engine/core/Resources.h"
#include "engine/io/Files.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace mavu {
namespace {

struct MediaTest : EngineTest {
    /// One second of 8-bit sound at its highest level.
    Ref<AudioClip> loadBeep() {
        using namespace std::string_literals;
        // The s suffix keeps the zero bytes, at the first of which a plain literal would end.
        Files::writeText(folder() + "/beep.wav",
                         "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
                         "data\x40\x1f\0\0"s +
                             std::string(8000, '\xff'));
        Resources::addFolder(folder());
        return Resources::load<AudioClip>("beep");
    }

    /// Three pictures of half a second: the top half goes from black to white, and the bottom half stays black.
    Ref<VideoPlayer> makePlayer() {
        std::string video = "YUV4MPEG2 W16 H16 F2:1 Ip C444\n";
        // Each picture has 256 brightness bytes, half of them for the top, and two colour planes
        // of 256 at the neutral 0x80. In video range, 0x7e gives (126 - 16) / 219, about 0.5.
        for (char top : {'\x10', '\x7e', '\xeb'})
            video += "FRAME\n" + std::string(128, top) + std::string(128, '\x10') + std::string(512, '\x80');
        Files::writeText(folder() + "/clip.y4m", video);
        auto player = SceneObject::create()->add<VideoPlayer>();
        player->url = "file://" + folder() + "/clip.y4m";
        return player;
    }

    // Rows count from the bottom, so y = 14 lies in the top half and y = 1 in the bottom half.
    static float brightness(Ref<VideoPlayer> player, int y) {
        return player->texture().as<Texture2D>()->getPixel(8, y).g;
    }
};

TEST_F(MediaTest, ASoundRunsInRealTimeWithoutADevice) {
    auto source = SceneObject::create()->add<AudioSource>();
    source->clip = loadBeep();
    // 8-bit WAV samples are unsigned around 128. Read as signed, 0xff would be -1, close to
    // silence.
    EXPECT_GT(source->clip->samples.back(), 32000);
    // Game time stands still from here on, but the sound runs on.
    Time::setScale(0);

    source->playDelayed(0.5f);
    wait(1);
    source->pause();
    wait(5);
    source->play();
    // One second less the delay of 0.5 leaves 0.5, and the pause adds nothing. Another 0.6 then
    // passes the end of the clip.
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    wait(0.6f);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->play();
    wait(3.5f);
    EXPECT_TRUE(source->isPlaying());
    source->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THROW(AudioClip::fromWav(asBytes("RIFF....WAVE")), std::runtime_error);
}

TEST_F(MediaTest, AOneShotIsHeardFromItsPlaceAndThenGoes) {
    SceneObject::create()->add<AudioListener>()->transform()->setForward(Vector3::right);
    AudioListener::setVolume(0.5f);
    auto shot = AudioSource::playClipAtPoint(loadBeep(), {0, 0, 4}, 0.8f);
    // The clip's 0.8 times the listener's 0.5, divided by the distance 4, is 0.1.
    EXPECT_FLOAT_EQ(shot->mix().gain, 0.1f);
    // The listener looks along +x, so a sound at +z is on its left.
    EXPECT_CLOSE(shot->mix().direction, Vector3::left, 1e-4f);
    wait(0.9f);
    EXPECT_TRUE(shot);
    wait(0.2f);
    EXPECT_FALSE(shot);
}

TEST_F(MediaTest, AVideoPlaysUprightAndOnTime) {
    auto player = makePlayer();
    player->play();
    wait(0.7f);
    ASSERT_TRUE(player->isPrepared());
    EXPECT_NEAR(brightness(player, 14), 0.5f, 0.02f);
    EXPECT_NEAR(brightness(player, 1), 0, 0.02f);

    player->pause();
    wait(2);
    player->play();
    wait(0.5f);
    // 0.7 + 0.5 = 1.2 seconds is within the third picture, which is white, as the pause does not
    // count.
    EXPECT_NEAR(brightness(player, 14), 1, 0.02f);
    wait(0.5f);
    EXPECT_FALSE(player->isPlaying());

    player->loop = true;
    player->play();
    wait(1.5f + 0.7f);
    EXPECT_NEAR(brightness(player, 14), 0.5f, 0.02f);
}

TEST_F(MediaTest, AMissingOrBrokenVideoIsOneErrorAndNeverPrepared) {
    auto player = makePlayer();
    Files::writeText(folder() + "/broken.mp4", "not a video");
    for (const char* name : {"/missing.mp4", "/broken.mp4"}) {
        player->url = folder() + name;
        player->play();
        // Several frames pass, so an error repeated in each frame would be counted more than once.
        step(5);
        EXPECT_FALSE(player->isPrepared());
        EXPECT_EQ(takeErrors(name), 1);
    }
}

}  // namespace
}  // namespace mavu
