/*
 * Plays the animation over the drawing view and lets the slider scrub through it. Both ways begin
 * with showFrameBegin, change pictures through showFrame and finish with showFrameEnd, which hides
 * the view and gives up the pictures held for it. Indices count the controller's frames, while
 * slider values and toggles count shown frames, each of which takes mainFrameOffset() indices. The
 * play routine has no end of its own: it runs until all routines are stopped, and that must happen
 * before showFrameEnd, which starts a scroll.
 */
#include "drawing/panels/QmTBaseMultiFramePanel.h"
#include "engine/io/Localization.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/RawImage.h"
#include "foundation/helpers/TextEx.h"
#include "foundation/textures/Screenshot.h"
#include "ui/binders/ButtonHandler.h"
#include "ui/binders/SliderHandler.h"
#include "ui/binders/ToggleHandler.h"

namespace mavu {
namespace {

// Kept free on each side of the picture.
constexpr float playViewMargin = 16;
/// Shown frames that are read ahead of the one being shown.
constexpr int playLead = 4;

}  // namespace

// A view without a play root leaves all three members unset. The background picture may be missing
// by itself, and setPlayPictures allows for that.
void FrameDocumentPanel::onViewLoadComplete() {
    const Ref<Transform> root = find("view_framePlay/root");
    if (!root) return;
    framePlayRoot = root->object();
    framePlayFG = root->find<RawImage>("frameFG");
    framePlayBG = root->find<RawImage>("frameBG");
}

void FrameDocumentPanel::on_play_updateUI(Ref<Toggle> t) { _playToggle = t; }

Routine FrameDocumentPanel::on_play(Ref<Toggle> t) {
    if (t->isOn()) {
        showFrameBegin(0);
        return play();
    }
    // First, or it would also stop what ending the playback starts.
    stopAllRoutines();
    // A negative index leaves the selected frame as it was.
    showFrameEnd(-1);
    return nullptr;
}

void FrameDocumentPanel::stopPlaying() {
    if (_playToggle) ToggleHandler::setValueOnly(_playToggle, false);
    // Without a playback the other routines, such as a scroll, are left running.
    if (!isPlaying) return;
    stopAllRoutines();
    showFrameEnd(-1);
}

Routine FrameDocumentPanel::play() {
    playIndex = 0;
    for (double due = Time::realNow();;) {
        // Frames may be deleted meanwhile.
        if (playIndex >= framesController->frameCount()) playIndex = 0;
        if (playsPictures()) {
            const int count = framesController->frameCount(), k = mainFrameOffset();
            std::vector<int> ahead;
            // Wraps round to the start: with 10 frames, one index per shown frame and playIndex 8,
            // it asks for 8, 9, 0, 1 and 2.
            for (int i = 0; i < (playLead + 1) * k; ++i) ahead.push_back((playIndex + i) % count);
            framesController->readAhead(ahead);
            // Every frame is shown, in its turn, even when the disk is slow.
            const auto ready = [&] {
                for (int i = 0; i < k; ++i)
                    if (!framesController->isFrameHeld(std::min(playIndex + i, count - 1))) return false;
                return true;
            };
            while (!ready()) co_await nextFrame();
        }
        showFrame(playIndex);
        // Already names the next frame while this one is on the screen. onFrameSelect may
        // overwrite it during the wait, and playback then goes on from there.
        playIndex = (playIndex + mainFrameOffset()) % framesController->frameCount();
        // Each wait runs over to the screen's next frame. That is made up for, or 24 a second would play as 20.
        due = std::max(due + config()->frameTime(), Time::realNow());
        // With 0.04 s a frame and a frame due at 1.00, the next is due at 1.04. If the wait ends
        // at 1.05, the one after is still due at 1.08 and waits only 0.03 s. After a delay longer
        // than a whole frame the schedule restarts from now, so that frames do not rush past to
        // catch up.
        co_await realSeconds(float(due - Time::realNow()));
    }
}

void FrameDocumentPanel::setPlayPictures(int index) const {
    // Asked for under the name "play", which showFrameEnd later clears with an empty list.
    framesController->showFrames("play", {index, index + 1});
    framePlayFG->setTexture(framesController->getFrameTexture(index));
    if (framePlayBG) framePlayBG->setTexture(framesController->getFrameTexture(index + 1));
}

void FrameDocumentPanel::showFrameBegin(int index) {
    isPlaying = true;
    framePlayRoot->setActive(true);
    layOutPlayView();
    setPlayPictures(index);
}

void FrameDocumentPanel::layOutPlayView() const {
    Vector2 size(float(config()->width()), float(config()->height()));
    if (size.x >= float(Screen::width()) || size.y >= float(Screen::height())) size = size * showFrameScale;

    // In the middle of the room above the strip, and no larger than that.
    const float covered = find<RectTransform>("view")->offsetMax().y;
    // A panel 1000 high with 200 covered leaves 1000 - 200 - 32 = 768 for the picture.
    const Vector2 room = get<RectTransform>()->size() - Vector2(0, covered) - Vector2::one * 2 * playViewMargin;
    size = min(size, Screenshot::calculateSize(room, size));
    for (auto& picture : framePlayRoot->transform()->childList()) {
        const auto rect = picture->get<RectTransform>();
        rect->setSizeDelta(size);
        // Raised by half the covered height, since the middle of the free area lies that far above
        // the middle of the panel.
        rect->setAnchoredPosition({0, covered / 2});
    }
}

void FrameDocumentPanel::showFrame(int index) {
    setPlayPictures(index);
    updateButtonsB_UI(index);
}

void FrameDocumentPanel::showFrameEnd(int index) {
    framePlayRoot->setActive(false);
    framesController->showFrames("play", {});
    framesController->readAhead({});
    // Switching the toggle on makes its frame the current one through onFrameSelect, so this comes
    // before the buttons are updated and the strip scrolls.
    if (index >= 0) content()->child(index / mainFrameOffset())->get<Toggle>()->setIsOn(true);
    isPlaying = false;
    updateButtonsB_UI(-1);
    scrollToCurrent();
}

void FrameDocumentPanel::on_frameSlider_begin(Ref<Slider> s) {
    // Ending the playback puts the slider back on the current frame.
    const float value = s->value();
    if (_playToggle) _playToggle->setIsOn(false);
    SliderHandler::setValueOnly(s, value);
    showFrameBegin(mainFrameOffset() * int(value));
}

void FrameDocumentPanel::on_frameSlider(Ref<Slider> s) { showFrame(mainFrameOffset() * int(s->value())); }

void FrameDocumentPanel::on_frameSlider_end(Ref<Slider> s) {
    showFrameEnd(mainFrameOffset() * int(s->value()));
    updateButtonsB_UI(-1);
}

void FrameDocumentPanel::on_speed() {
    // A running playback takes up the new speed with its next frame, as it asks for the frame time
    // each round.
    config()->nextSpeed();
    storeRecord();
    updateButtonsB_UI(-1);
}

// A negative index means the current frame and refreshes the whole bar. Any other changes only the
// text, so the slider is not moved under the user's finger.
void FrameDocumentPanel::updateButtonsB_UI(int frameIndex) {
    const Ref<Transform> bar = find("view/buttonsB");
    if (!bar) return;
    const int k = mainFrameOffset(), count = framesController->frameCount();
    // With two indices per shown frame, 10 frames and index 4, the position is 2 and the text
    // reads 3/5. At 0.1 s a frame the time is 0.50 s.
    const int position = (frameIndex < 0 ? framesController->curFrameIndex() : frameIndex) / k;
    TextEx::autoSetText(bar, "_frameSlider/frameInfo",
                        formatText(Localization::translate("帧数 {0}/{1}    时间 {2:f2}s"), position + 1, count / k,
                                   float(count) / float(k) * config()->frameTime()));
    if (frameIndex >= 0) return;

    failedIf(count == 0, "multiFrameController.frameCount == 0");
    bar->find<StateButtonHandler>("_speed")->setStateIgnoreMessage(int(config()->speed));
    const auto slider = bar->find<Slider>("_frameSlider");
    // Positions start at 0, so five shown frames give a range of 0 to 4.
    SliderHandler::setMinMaxValueOnly(slider, 0, float(std::max(0, count / k - 1)));
    SliderHandler::setValueOnly(slider, float(position));
    // One frame has nothing to scrub through.
    slider->setInteractable(count / k > 1);
}

}  // namespace mavu
