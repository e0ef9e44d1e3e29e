/*
 * Plays named clips in the shared panel and in inline players. Both go through `loadClip`, which
 * turns the name into a path, starts the player and waits until it is prepared before showing its
 * texture. The button sets the panel's `url` before starting the fade, because showing the panel
 * reads it. Hiding ends the loading and the playback and takes the backdrop away.
 */
#include "workspace/help/QmVideoPanel.h"

#include "engine/core/Resources.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/Button.h"
#include "scene/camera/QmCamera.h"
#include "workspace/main/ScreenWidgets.h"

namespace mavu {
namespace {

/// The clips are filmed by the driver once it is built, so a build of only some of the programs has none. Their
/// places then show the hint alone.
std::optional<std::string> clipPath(const std::string& name) {
    return Resources::locate(concat("video/", name, ".mp4"));
}

/// The display stays off until there is a picture for it.
Routine loadClip(Ref<VideoPlayer> player, Ref<RawImage> display, std::string name) {
    // A missing clip leaves an empty path, which `Play` later takes as the sign that there is
    // nothing to play.
    player->url = clipPath(name).value_or("");
    display->setEnabled(false);
    if (player->url.empty()) {
        Log::info("no such clip  name=", name);
        co_return;
    }
    Log::info("videoPlayer.url=", player->url);
    player->play();
    co_await until([player] { return player->isPrepared(); });
    display->setEnabled(true);
    display->setTexture(player->texture());
}

}  // namespace

Ref<VideoPlayer> QmVideoPanel::player() const { return getInChildren<VideoPlayer>(Inactive::Include); }

Ref<RawImage> QmVideoPanel::display() const { return player()->get<RawImage>(); }

void QmVideoPanel::Play() {
    if (player()->url.empty()) return;
    player()->play();
    display()->setTexture(player()->texture());
}

void QmVideoPanel::Pause() { player()->pause(); }

void QmVideoPanel::Stop() { player()->stop(); }

void QmVideoPanel::onPanelVisible(bool v) {
    showBackdrop(v);
    if (v) {
        // Decided from the name, since the player still holds the path of the previous clip until
        // `loadClip` has run.
        const bool playable = clipPath(url).has_value();
        for (const char* button : {"view/card/header/play", "view/card/header/pause"})
            find<Button>(button)->setInteractable(playable);
        startRoutine(loadClip(player(), display(), url));
    } else {
        // The routine is stopped as well as the player, or a `loadClip` still waiting could turn
        // the display on after the panel has hidden.
        stopAllRoutines();
        Stop();
    }
}

void QmVideoPanel::showBackdrop(bool v) {
    const auto blur = QmCamera::singleton()->eye()->find<QmBlurUI>("blur");
    blur->setActive(v);
    // Hiding drops the view's reference to the blurred picture.
    find<RawImage>("view")->setTexture(v ? blur->mat->getTexture("_blurTex") : nullptr);
}

void QmVideoPanel::describe(Class<QmVideoPanel>& c) {
    c.base<TBasePanelSingleton>();
    c.field("url", &QmVideoPanel::url);
    c.handler("onPanelVisible", &QmVideoPanel::onPanelVisible);
    c.handler("Play", &QmVideoPanel::Play);
    c.handler("Pause", &QmVideoPanel::Pause);
    c.handler("Stop", &QmVideoPanel::Stop);
}

void QmVideoPlay::onCreate() {
    find<RawImage>("view/video")->setEnabled(false);
    // Without a name of its own, an object called "walk" plays video/walk.mp4.
    if (url.empty()) url = name();
}

void QmVideoPlay::onEnable() {
    startRoutine(loadClip(find<VideoPlayer>("view/video"), find<RawImage>("view/video"), url));
}

void QmVideoPlayButton::onCreate() {
    get<Button>()->onClick.add(this, [this] {
        const auto panel = QmVideoPanel::singleton();
        // While the panel is disabled a press does nothing, and its `url` stays as it was.
        if (!panel->enabled()) return;
        panel->url = url();
        panel->startIn();
    });
}

}  // namespace mavu
