// Looking at the screen.

#include "engine/automation/Locate.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rendering.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Target.h"

namespace mavu {
namespace {

constexpr int unnoticed = 8;  // of 255: a smaller difference of a channel is no change

// Keeps the whole screen with the region, so a later comparison cuts the same rectangle out of
// both pictures, even if the object that gave it has moved since.
struct RememberedPicture {
    Bitmap screen;
    Rect region;
};
using Pictures = std::map<std::string, RememberedPicture>;

// The largest difference among red, green and blue; alpha is left out. The bytes widen to int, so
// the subtraction may go below zero.
int difference(const std::uint8_t* a, const std::uint8_t* b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

Color32 pixelAt(Vector2 point) {
    // Checked before the pixel is addressed, as a point outside would index past the picture.
    if (!Screen::rect().contains(point)) failCommand("that is off the screen");
    const Bitmap screen = Rendering::readScreen();
    const std::uint8_t* p = screen.at(int(point.x), int(point.y));
    return {p[0], p[1], p[2], p[3]};
}

/// "X,Y,WIDTH,HEIGHT", an object's rectangle, or the whole screen.
Rect readRegion(Arguments& a) {
    Rect region = Screen::rect();
    if (!a.empty()) {
        const std::string target = a.word();
        // An object's name gives no numbers and so falls through to objectOf().
        const auto n = parseNumbers(target);
        // Scripts measure y from the top, a Rect from the bottom: on a screen 600 high,
        // "10,20,100,50" starts at y = 600 - 20 - 50 = 530. The intersection cuts off what lies
        // outside the screen, which crop() relies on.
        region = region.intersection(n.size() == 4 ? Rect(n[0], region.height - n[1] - n[3], n[2], n[3])
                                                   : Locate::onScreen(*objectOf(target)).value_or(Rect()));
    }
    // Less than one pixel counts as empty, because crop() rounds sizes down to whole pixels.
    if (region.width < 1 || region.height < 1) failCommand("the region is empty");
    return region;
}

// The region must lie inside the picture, since rows are copied without a check. Rounding both
// corner and size down cannot push it over the edge.
Bitmap crop(const Bitmap& picture, const Rect& region) {
    Bitmap piece(int(region.width), int(region.height));
    for (int y = 0; y < piece.height; ++y)
        std::copy_n(picture.at(int(region.x), int(region.y) + y), piece.rowSize(), piece.at(0, y));
    return piece;
}

float changedPercent(const Pictures& pictures, const std::string& name) {
    const auto found = pictures.find(name);
    if (found == pictures.end()) failCommand("no picture was remembered as " + name);
    const auto& [remembered, region] = found->second;
    const Bitmap screen = Rendering::readScreen();
    // The remembered region fits only a screen of the same size, so this must come before the
    // cropping.
    if (screen.width != remembered.width || screen.height != remembered.height)
        failCommand("the screen's size differs");

    const Bitmap before = crop(remembered, region), now = crop(screen, region);
    int changed = 0;
    // Steps by pixel, four bytes each, and counts a pixel once however many channels differ. A
    // difference of 8 is no change, 9 is one; 10 changed pixels of 200 make 5 %.
    for (size_t i = 0; i < now.pixels.size(); i += 4)
        changed += difference(&before.pixels[i], &now.pixels[i]) > unnoticed;
    return 100 * float(changed) / float(now.width * now.height);
}

/// A dot that shrinks and takes colour while the button is down.
void drawPointer(Bitmap& screen) {
    const bool down = Input::mouseButton(0);
    const Vector2 at = Input::mousePosition();
    // Relative to the height, so the dot looks alike at every size: on 1000 rows the radius is 24,
    // or 18 while pressed.
    const float radius = screen.height * (down ? 0.018f : 0.024f);
    const Color32 ink = down ? Color32{255, 159, 67, 255} : Color32{255, 255, 255, 255};
    for (int y = std::max(0, int(at.y - radius)); y <= at.y + radius && y < screen.height; ++y)
        for (int x = std::max(0, int(at.x - radius)); x <= at.x + radius && x < screen.width; ++x) {
            // The edge fades over one pixel and the middle covers 80 %. With a radius of 24, a
            // pixel 23.5 away is covered by 0.8 * 0.5 = 0.4.
            const float cover = 0.8f * std::clamp(radius - (Vector2(x, y) - at).length(), 0.f, 1.f);
            std::uint8_t* channel = screen.at(x, y);
            for (const float value : {ink.r, ink.g, ink.b}) {
                *channel = std::uint8_t(lerp(*channel, value, cover));
                ++channel;
            }
        }
}

void addFilmCommands(Driver& driver) {
    driver.add("film FOLDER", [&](Arguments& a) {
        const std::string folder = a.word();
        // Removes the frames of an earlier film, which would otherwise remain behind a shorter new
        // one.
        Folders::remove(folder + "/frames");
        Folders::create(folder + "/frames");
        // Stays set after the command, so filming continues through the following lines, restarts
        // included, until another film replaces it. The counter lives in the lambda, which is why
        // it is mutable.
        driver.afterFrame = [folder, frame = 0]() mutable {
            if (frame++ % 3 != 0) return;
            Bitmap screen = Rendering::readScreen();
            drawPointer(screen);
            // Every third frame is written. The counter has already gone up, so 1, 4 and 7 divided
            // by 3 number the files 0000, 0001 and 0002 without gaps.
            Files::writeBytes(fmt::format("{}/frames/{:04}.jpg", folder, frame / 3), encodeJpeg(screen, 95));
        };
    });
    driver.add("glide TARGET SECONDS", [&](Arguments& a) {
        // Both ends are fixed before the first move; a target that moves meanwhile is not
        // followed.
        const Vector2 from = Input::mousePosition(), to = pointOf(driver, a.word());
        const int frames = ceilToInt(a.number() / SimulatedUser::frameSeconds);
        for (int i = 1; i <= frames; ++i) {
            const float t = float(i) / frames;
            // Eases in and out: a quarter of the way through the time the mouse has covered 0.16
            // of the distance, at half time 0.5, and at t = 1 it is exactly on the target.
            driver.user.moveMouse(lerp(from, to, t * t * (3 - 2 * t)));
        }
    });
}

}  // namespace

void addPictureCommands(Driver& driver) {
    addFilmCommands(driver);
    driver.add("shot FILE.png [REGION]", [](Arguments& a) {
        const std::string path = a.word();
        // The path is used as given, not joined to the driver's folder. A bare file name has no
        // folder to create.
        if (const std::string folder = Path::folder(path); !folder.empty()) Folders::create(folder);
        Files::writeBytes(path, encodePng(crop(Rendering::readScreen(), readRegion(a))));
    });

    driver.add("pixel TARGET",
               [&](Arguments& a) { fmt::print("{}\n", Color(pixelAt(pointOf(driver, a.word()))).hex(false)); });
    driver.add("expect-pixel TARGET RRGGBB [TOLERANCE]", [&](Arguments& a) {
        const Color actual(pixelAt(pointOf(driver, a.word())));
        const auto expected = Color::fromHex(a.word());
        if (!expected) failCommand("a colour is written RRGGBB");
        // In steps of 255, like the channels in RRGGBB. Rounding below removes float noise, so a
        // difference of exactly the tolerance passes.
        const float tolerance = a.number(unnoticed);
        for (int channel = 0; channel < 3; ++channel)
            if (std::round(255 * std::abs(actual[channel] - (*expected)[channel])) > tolerance)
                failCommand("it is " + actual.hex(false));
    });

    // Shared by the three commands below, which keep it alive after this function returns; the
    // pictures outlast a restart.
    const auto pictures = std::make_shared<Pictures>();
    driver.add("remember-picture NAME [REGION]", [pictures](Arguments& a) {
        const std::string name = a.word();
        (*pictures)[name] = {Rendering::readScreen(), readRegion(a)};
    });
    driver.add("expect-same-picture NAME [PERCENT]", [pictures](Arguments& a) {
        const float changed = changedPercent(*pictures, a.word());
        if (changed > a.number(0)) failCommand(concat(changed, " % of the pixels differ"));
    });
    driver.add("expect-other-picture NAME [PERCENT]", [pictures](Arguments& a) {
        const float changed = changedPercent(*pictures, a.word());
        // The exact opposite of expect-same-picture: at a given PERCENT one of the two passes.
        // Without it, a single changed pixel decides.
        if (changed <= a.number(0)) failCommand(concat("only ", changed, " % of the pixels differ"));
    });
}

}  // namespace mavu
