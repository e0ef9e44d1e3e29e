/*
 * Sets up an offscreen engine for each test and reads its rendered picture back as pixels or a
 * PNG. Construction and restart both end in equip, so a restarted test has the same screen size
 * and random seed as a new one.
 */
#include "support/EngineTest.h"

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/math/Random.h"
#include "engine/render/Rendering.h"

namespace mavu {
namespace {

void equip() {
    Engine::equipOffscreen(1280, 720);
    Random::seed(1);
}

}  // namespace

EngineTest::EngineTest() { equip(); }

void EngineTest::restart() {
    std::destroy_at(&world);
    // The base class still destroys world at the end, so a live one must stand in its place.
    std::construct_at(&world);
    equip();
}

Bitmap EngineTest::screen() { return Rendering::readScreen(); }
void EngineTest::saveScreen(const std::string& pngPath) { Files::writeBytes(pngPath, encodePng(screen())); }

Color32 EngineTest::pixel(Vector2 position) {
    const Bitmap picture = screen();
    if (!Rect(0, 0, float(picture.width), float(picture.height)).contains(position))
        throw std::out_of_range(toText(position) + " is off the screen");
    const std::uint8_t* p = picture.at(int(position.x), int(position.y));
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace mavu
