/*
 * Plays the pictures in an endless round with two images: B fades in the next picture, then A
 * takes it over and B is hidden again. playE alternates between showNextE and a wait that a click
 * can cut short. Sprites are loaded when first needed and kept until the player restarts or is
 * disabled.
 */
#include "ui/loaders/ImagePlayer.h"

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "tween/TimeEquation.h"

namespace mavu {
namespace {

constexpr Color unseen = Color::white.withAlpha(0);

}  // namespace

void ImagePlayer::onCreate() {
    if (!imageA) imageA = get<Image>();
    FAILED_IF(imageA == null);
    if (!imageB && transform()->childCount() > 0) imageB = transform()->child(0)->get<Image>();
    FAILED_IF(imageB == null);
}

void ImagePlayer::onEnable() {
    if (!imageA || !imageB) return;
    imageA->setColor(unseen);
    imageB->setColor(unseen);
    if (autoPlay) play();
}

void ImagePlayer::onDisable() {
    stop();
    sprites.clear();
}

// Just leaves a mark for the wait in playE. A click during a fade does not shorten that fade, but
// ends the wait after it.
void ImagePlayer::onPointerClick(PointerEvent&) {
    if (click2Next) clicked = true;
}

void ImagePlayer::play() {
    stop();
    sprites.clear();
    vIndex = 0;
    clicked = false;
    if (!FAILED_IF(images.empty())) startRoutine(playE());
}

Routine ImagePlayer::playE() {
    while (true) {
        const Routine show = showNextE();
        co_await show;
        if (show.failed()) co_return;
        // Counted from the end of the fade: with rate 1 and aTime 0.2 a picture changes about
        // every 1.2 seconds at normal time scale.
        const double due = Time::now() + rate;
        co_await until([this, due] { return std::exchange(clicked, false) || Time::now() >= due; });
    }
}

Routine ImagePlayer::showNextE() {
    // True only in the first round, because sprites grows in step with vIndex. With three images
    // vIndex runs 0, 1, 2, 0, and from then on the stored sprites are used.
    if (vIndex >= int(sprites.size())) {
        const std::string path = basePath + images.at(vIndex);
        co_await nextFrame();
        const Ref<Sprite> loaded = Resources::load<Sprite>(path);
        if (failedIf(!loaded, "async.asset == null  path=", path)) co_return;
        sprites.push_back(loaded);
    }
    const Ref<Sprite> sprite = sprites[vIndex];
    vIndex = vIndex + 1 < int(images.size()) ? vIndex + 1 : 0;

    imageB->setSprite(sprite);
    for (const float alpha : TimeEquation().linear().playRealtime(aTime)) {
        imageB->setColor(Color::white.withAlpha(alpha));
        co_await nextFrame();
    }
    // No frame passes between hiding B and giving A the same sprite, so the swap does not show.
    imageB->setColor(unseen);
    imageA->setColor(Color::white);
    imageA->setSprite(sprite);
}

void ImagePlayer::describe(Class<ImagePlayer>& c) {
    c.field("basePath", &ImagePlayer::basePath);
    c.field("images", &ImagePlayer::images);
    c.field("autoPlay", &ImagePlayer::autoPlay);
    c.field("rate", &ImagePlayer::rate);
    c.field("aTime", &ImagePlayer::aTime);
    c.field("imageA", &ImagePlayer::imageA);
    c.field("imageB", &ImagePlayer::imageB);
    c.field("click2Next", &ImagePlayer::click2Next);
}

}  // namespace mavu
