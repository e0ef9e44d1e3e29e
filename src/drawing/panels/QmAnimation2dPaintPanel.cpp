/*
 * Edits an animation in which two neighbouring pictures make up one frame, so indices move in
 * steps of two and the number shown to the user is half the index plus one. setCurFrameFGIndex
 * puts a pair on the canvas layers, and showPair adds the onion skin around it. Changes to the
 * order of frames go through the controller first; then the pair is shown again and the strip
 * brought up to date. For export, pairs are flattened over white in one reused target.
 */
#include "drawing/panels/QmAnimation2dPaintPanel.h"

#include "drawing/engine/CanvasController.h"
#include "drawing/engine/QmPaintUndoManager.h"
#include "drawing/engine/ScreenCameraController.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/widgets/RawImage.h"
#include "foundation/NodusEx.h"
#include "foundation/textures/RenderTarget.h"
#include "ui/binders/SliderHandler.h"
#include "ui/binders/ToggleHandler.h"
#include "ui/stock/Message.h"
#include "ui/stock/MiniLoading.h"

namespace mavu {
namespace {

constexpr int pairLength = 2;
// The smaller depth lies in front: the foreground at -2 covers the background at -1.
constexpr float fgDepth = -2, bgDepth = -1;
/// The stroke under way lies this far in front of the picture that it will go into.
constexpr float strokeLead = 0.5f;
constexpr const char *backCountKey = "onionSkinBackCount", *nextCountKey = "onionSkinNextCount";

// Resets the opacity as well, because the controller's setCurFrameIndex gives the stroke layer the
// opacity from the record, while the pair is shown here at full strength.
void place(const CanvasController::LayerData& layer, float depth) {
    layer.setAlpha(1);
    layer.setZPosititon(depth);
}

}  // namespace

void QmAnimation2dPaintPanel::onCreate() {
    QmTMultiFramePanel::onCreate();
    // A stored count is brought into the allowed range, so 5 becomes 3 with the default maximum.
    // The switch itself is not stored: it starts on if either count is above 0.
    onionSkinBackCount = clampInt(Preferences::getInt(backCountKey, onionSkinBackCount), 0, maxOnionSkinCount);
    onionSkinNextCount = clampInt(Preferences::getInt(nextCountKey, onionSkinNextCount), 0, maxOnionSkinCount);
    onionSkin = onionSkinBackCount > 0 || onionSkinNextCount > 0;
}

Routine QmAnimation2dPaintPanel::openFile(std::shared_ptr<CanvasConfig> c, QmPaintOpenHandle openHandle) {
    failedIf(c->type != CanvasConfig::Type::Animation2dPaint, "config.type != CanvasConfig.Type.Animation2dPaint");
    if (FAILED_IF(canvasController() == null) || FAILED_IF(multiFrameController() == null)) co_return;
    FAILED_IF(framesController->frameCount() > 0);
    const MiniLoading::Using loading("正在加载动画...", true);

    // With None the document is neither opened nor loaded, and only the steps after this block
    // run.
    if (openHandle != QmPaintOpenHandle::None) {
        drawFGLayer = true;
        // Taken before anything is loaded, because adding the first pair below sets the record's
        // index to 0.
        int index = c->frameIndex;
        if (!framesController->open(c)) co_return;
        // Closes the document again on every way out between here and the dismissal, whether by
        // co_return or by an exception.
        ScopeExit giveUp([this] { framesController->close(); });
        const Routine load = framesController->loadFrames();
        co_await load;
        if (load.failed()) co_return;
        // A document without pictures gets its first pair here, both empty, so that there is
        // something to show.
        if (!hasDocument() && !guarded([this] { multiFrameController()->addFrames({nullptr, nullptr}); }, this))
            co_return;

        const int frameCount = framesController->frameCount();
        // An odd index would take a background for a foreground and shift the whole pairing, so it
        // falls back to 0.
        if (failedIf(index % 2 == 1, "curFrameFGIndex % 2 == 1  curFrameIndex=", index) || FAILED_IF(index < 0, index))
            index = 0;
        // An index past the end falls back to the last pair: 12 with 10 pictures becomes 8.
        if (failedIf(index >= frameCount, "curFrameIndex >= frameCount  curFrameIndex=", index,
                     "  frameCount=", frameCount))
            index = frameCount - pairLength;
        setCurFrameFGIndex(index);
        giveUp.dismiss();
    }
    if (!FAILED_IF(undoManager == null)) co_await startHistory();
    co_await nextFrame();
    on_closeSetting();
}

// The lines after the first read the index back from the controller instead of using `value`, so
// if the controller refuses the value, the present pair is laid out again.
void QmAnimation2dPaintPanel::setCurFrameFGIndex(int value) {
    framesController->setCurFrameIndex(value);
    const auto canvas = canvasController();
    // The controller has just made the foreground the canvas's target, so painting on the
    // background needs this second call, and needs it after the first.
    if (!drawFGLayer) canvas->setCanvasTexture(curFrameBG());
    // The stroke lies at -2.5 while painting the foreground. For the background it lies at -1.5,
    // between the two pictures, so the foreground covers it as it will cover the finished stroke.
    place(canvas->oneDrawLayerData(), (drawFGLayer ? fgDepth : bgDepth) - strokeLead);
    const CanvasController::LayerData fg = canvas->getLayer(FGLayerName), bg = canvas->getLayer(BGLayerName);
    fg.setTexture(curFrameFG());
    bg.setTexture(curFrameBG());
    place(fg, fgDepth);
    place(bg, bgDepth);
}

void QmAnimation2dPaintPanel::showPair(int fgIndex) {
    setCurFrameFGIndex(fgIndex);
    // Comes second because the neighbours are worked out from the current index, which the line
    // above sets.
    updateOnionSkin();
}

Ref<Toggle> QmAnimation2dPaintPanel::addFrameToggle(int& index) {
    const Ref<Toggle> item = PaintedDocumentPanel::addFrameToggle(index);
    const auto image = item->find<RawImage>("image");
    // The copy takes the sibling index that `image` had and so comes before it, as the background
    // under the foreground. updateSelect_UI finds it again by the name given here.
    const auto imageBG = NodusEx::instantiateEx<RawImage>(image, item->transform(), false);
    imageBG->setName("imageBG");
    // The increment moves the caller's counter past the background's picture.
    imageBG->setTexture(framesController->getFrameThumbnail(index++));
    imageBG->transform()->setSiblingIndex(image->transform()->siblingIndex());
    return item;
}

void QmAnimation2dPaintPanel::onFrameSelect(Ref<Toggle> t) {
    const Ref<Transform> before = select;
    FrameDocumentPanel::onFrameSelect(t);
    // The base decides whether the selection changes. If it stays the same, the layers are left as
    // they are.
    if (select != before) showPair(curFrameFGIndex());
}

void QmAnimation2dPaintPanel::updateSelect_UI() {
    PaintedDocumentPanel::updateSelect_UI();
    select->find<RawImage>("imageBG")->setTexture(framesController->getFrameThumbnail(curFrameBGIndex()));
    select->find<RawImage>("image")->setTexture(framesController->getFrameThumbnail(curFrameFGIndex()));
}

void QmAnimation2dPaintPanel::addPair(Ref<RenderTexture> fg, Ref<RenderTexture> bg) {
    // With the pair at 4 current, the new pictures go to 6 and 7. addFrames has already made 6 the
    // current index, so the next line shows the new pair.
    placeAdded(multiFrameController()->addFrames({fg, bg}, curFrameFGIndex() + pairLength));
    showPair(curFrameFGIndex());
    takeFirstSnapshot(curFrameFG());
    takeFirstSnapshot(curFrameBG());
}

void QmAnimation2dPaintPanel::insertFrame(int toIndex) {
    updateSelect_UI();
    // Both pictures of the pair move together. If the place is unchanged no file is touched, but
    // the pair and the strip are still refreshed below.
    if (const int from = curFrameFGIndex(); from != toIndex) {
        multiFrameController()->rearrange(FrameOrder(framesController->frameCount()).move(from, toIndex, pairLength));
        followMove(toIndex);
    }
    showPair(toIndex);
    updateStrip();
}

// Exchanges whole pairs: with 2 current and `bIndex` 6, pictures 2 and 3 trade places with 6 and
// 7.
void QmAnimation2dPaintPanel::swichFrame(int bIndex) {
    multiFrameController()->rearrange(
        FrameOrder(framesController->frameCount()).exchange(curFrameFGIndex(), bIndex, pairLength));
    followMove(bIndex);
    showPair(bIndex);
    updateStrip();
}

void QmAnimation2dPaintPanel::on_swich() {
    on_closeSetting();
    const int cur = curFrameFGIndex();
    // This is the controller's method, which works on single pictures, not the panel's own, which
    // exchanges pairs. With `cur` 4, pictures 4 and 5 trade places, and showPair(4) brings the
    // index back to an even number.
    framesController->swichFrame(cur, cur + 1);
    showPair(cur);
    // The index that was stored with the files has followed the foreground.
    storeRecord();
    updateSelect_UI();
    UIManager::message()->show("前后图层已交换位置");
}

Routine QmAnimation2dPaintPanel::on_delete() {
    const int cur = curFrameFGIndex();
    if (!(co_await confirmDelete("确定删除第「{0}」帧吗?", cur / pairLength + 1)).valueOr(false)) co_return;
    multiFrameController()->rearrange(FrameOrder(framesController->frameCount()).erase(cur, pairLength));
    removeFrameToggle(cur);
    // Erasing frames leaves the canvas without a target, so a pair has to be shown at once. After
    // the last of three pairs is deleted, the smaller of 4 and 2 selects the pair at 2.
    showPair(std::min(cur, framesController->frameCount() - pairLength));
    // showPair may have changed the index after the files were written, so the record is stored
    // once more.
    storeRecord();
    updateStrip();
}

Routine QmAnimation2dPaintPanel::on_merge() {
    // Both questions share these arguments. The second has no {1} and so leaves out the layer's
    // name.
    const auto ask = [this](const char* question, const char* yes) {
        return confirm(formatText(Localization::translate(question), curFrameFGIndex() / pairLength + 1,
                                  Localization::translate(drawFGLayer ? "前景" : "背景")),
                       yes);
    };
    // A reference picture on show takes precedence: it is merged into the layer being painted, and
    // the pair's own two pictures are merged only without one.
    if (showsChosenRefer()) {
        if ((co_await ask("确定把参考图合并到第「{0}」帧的「{1}」图层吗?", "确定")).valueOr(false))
            co_await canvasController()->referMerge();
    } else if ((co_await ask("确定把第「{0}」帧的前景合并到背景吗?", "合并")).valueOr(false)) {
        mergeFG();
    }
}

void QmAnimation2dPaintPanel::mergeFG() {
    // The stroke has to be in its picture before the two are blended, or the merge would miss it.
    ScreenCameraController::singleton()->finishStroke();
    const Ref<RenderTexture> fg = curFrameFG(), bg = curFrameBG();

    // The foreground is cleared only once the merged background is safely on disk.
    undoManager->addUndo(bg);
    // If blending or writing throws, the undo step just begun for the background is cancelled, and
    // the foreground has not been touched yet.
    ScopeExit takeBack([this] { undoManager->cancel(true); });
    GraphicsEx::blit(fg, 1, bg);
    // The order is left as it is and moves no frame; the call is made to write the background's
    // pixels.
    multiFrameController()->rearrange(FrameOrder(framesController->frameCount()), bg);
    takeBack.dismiss();
    undoManager->addRedo(bg);

    // A second undo step of its own, so the clearing of the foreground is recorded apart from the
    // merge.
    undoManager->addUndo(fg);
    canvasController()->clearCanvas(fg);
    undoManager->addRedo(fg);
    showPair(curFrameFGIndex());
    updateSelect_UI();
}

void QmAnimation2dPaintPanel::on_drawFGLayer_updateUI(Ref<Toggle> t) { t->setIsOn(drawFGLayer); }

void QmAnimation2dPaintPanel::on_drawFGLayer(Ref<Toggle> t) {
    drawFGLayer = t->isOn();
    // Showing the same pair again redirects the canvas and moves the stroke layer. The onion skin
    // does not depend on the painted layer, so showPair is not needed.
    setCurFrameFGIndex(curFrameFGIndex());
}

void QmAnimation2dPaintPanel::updateOnionSkin() {
    updateOnionSkin(onionSkin ? onionSkinBackCount : 0, onionSkin ? onionSkinNextCount : 0);
}

// With the pair at 4, two back and one next, the list is 2, 0 and 6. Indices beyond either end are
// passed on too; showOnionSide makes no layer for them.
void QmAnimation2dPaintPanel::updateOnionSkin(int back, int next) {
    std::vector<int> shown;
    for (int i = 0; i < back; ++i) shown.push_back(curFrameFGIndex() - pairLength * (i + 1));
    for (int i = 0; i < next; ++i) shown.push_back(curFrameFGIndex() + pairLength * (i + 1));
    framesController->showFrames("onion", shown);
    showOnionSide(BackOnionSkinName, OnionSkinBackShader, back, -1);
    showOnionSide(NextOnionSkinName, OnionSkinNextShader, next, 1);
}

void QmAnimation2dPaintPanel::showOnionSide(const char* stem, const Ref<Shader>& shader, int count,
                                            int direction) const {
    // Runs to the maximum and not to `count`, so that layers left from a larger count, or from a
    // pair with more neighbours, are removed. From 4 going back with a count of 3, the indices are
    // 2, 0 and -2, and the last one's layer is removed.
    for (int i = 0; i < maxOnionSkinCount; ++i) {
        const int index = curFrameFGIndex() + direction * pairLength * (i + 1);
        if (i >= count || index < 0 || index >= framesController->frameCount()) {
            canvasController()->removeLayer(stem, i);
            continue;
        }
        // It lies at the background's depth, and covers that by being made later.
        const CanvasController::LayerData layer = canvasController()->getLayer(concat(stem, i), shader);
        layer.setTexture(multiFrameController()->getFrame(index));
        layer.setAlpha(onionSkinAlphaBegin / float(i + 1));
    }
}

void QmAnimation2dPaintPanel::on_onionSkin_updateUI(Ref<Toggle> t) { t->setIsOn(onionSkin); }

void QmAnimation2dPaintPanel::on_onionSkin(Ref<Toggle> t) {
    // Ends here if the toggle reports the state that is already set.
    if (std::exchange(onionSkin, t->isOn()) == t->isOn()) return;
    if (onionSkin) {
        // With both counts at 0, switching on would show nothing, so each is raised to at least 1
        // and the sliders follow. The raised counts are not written to the preferences here; the
        // two slider handlers below do that.
        onionSkinBackCount = std::max(onionSkinBackCount, 1);
        onionSkinNextCount = std::max(onionSkinNextCount, 1);
        SliderHandler::setValueOnly(find<Slider>("view/setting/back/_onionSkinBackSlider"), float(onionSkinBackCount));
        SliderHandler::setValueOnly(find<Slider>("view/setting/next/_onionSkinNextSlider"), float(onionSkinNextCount));
    }
    updateOnionSkin();
}

// The slider's upper end is the same limit that onCreate clamps to and showOnionSide loops over.
void QmAnimation2dPaintPanel::showCount(const Ref<Slider>& s, int count) const {
    s->setMinValue(0);
    s->setMaxValue(float(maxOnionSkinCount));
    s->setValue(float(count));
}

void QmAnimation2dPaintPanel::on_onionSkinBackSlider_end(Ref<Slider> s) {
    // The conversion drops the fraction, so 2.9 counts as 2. Layers and preferences are updated
    // when the drag ends, not during it.
    onionSkinBackCount = int(s->value());
    updateOnionSkin();
    Preferences::setInt(backCountKey, onionSkinBackCount);
}

void QmAnimation2dPaintPanel::on_onionSkinNextSlider_end(Ref<Slider> s) {
    onionSkinNextCount = int(s->value());
    updateOnionSkin();
    Preferences::setInt(nextCountKey, onionSkinNextCount);
}

void QmAnimation2dPaintPanel::blitPair(const RenderTarget& rt, int fgIndex) const {
    // The background goes first so that the foreground covers it: for 4, picture 5 and then
    // picture 4.
    for (const int index : {fgIndex + 1, fgIndex}) rt.blit(framesController->getFrameTexture(index), 1);
}

Bitmap QmAnimation2dPaintPanel::composePair(const RenderTarget& rt, int fgIndex) const {
    // The target is used again for the next pair, so what the previous one left must be cleared
    // away.
    rt.clear(Color::white);
    blitPair(rt, fgIndex);
    return rt.renderTexture->read();
}

Routine QmAnimation2dPaintPanel::exportFrameTextures(Pictures* pictures) {
    const RenderTarget rt(config()->width(), config()->height(), Color::white, CanvasConfig::FrameRTFormat);
    for (int index = 0; index < framesController->frameCount(); index += pairLength) {
        // Reading the target back gives each pair a texture of its own, although all are composed
        // in the same one.
        pictures->push_back(make<Texture2D>(composePair(rt, index)));
        co_await nextFrame();
    }
}

Routine QmAnimation2dPaintPanel::exportGif() {
    // A picture of each pair at once would take as much memory again as the frames themselves.
    const MiniLoading::Using loading("正在导出Gif...", true);
    const RenderTarget rt(config()->width(), config()->height(), Color::white, CanvasConfig::FrameRTFormat);
    // The writer is given pair numbers, and pair 3 starts at index 6. The lambda refers to `rt`,
    // which stays alive because the routine is awaited in this scope.
    const Routine write =
        FrameDocumentPanel::exportGif(config(), framesController->frameCount() / pairLength,
                                      [this, &rt](int pair) { return composePair(rt, pair * pairLength); });
    co_await write;
    raiseIfFailed(write);
}

Routine QmAnimation2dPaintPanel::exportWith(Writer writer, std::string loadingText) {
    const MiniLoading::Using loading(loadingText, true);
    Pictures pictures;
    // Destroys the pictures on every way out, including a failure halfway through composing. On
    // success this happens after the writer has finished with them.
    const ScopeExit release([&] {
        for (auto& picture : pictures) mavu::destroy(picture);
    });
    const Routine compose = exportFrameTextures(&pictures);
    co_await compose;
    // An error in composing stops here, so the writer does not get an incomplete set.
    raiseIfFailed(compose);
    const Routine write = writer(config(), pictures);
    co_await write;
    raiseIfFailed(write);
}

// The path goes into a static member, so it does not depend on this panel's lifetime.
void QmAnimation2dPaintPanel::onEnd(const std::string& videoPath) {
    Log::info("onEnd  videoPath=", videoPath);
    *_videoPath = videoPath;
}

void QmAnimation2dPaintPanel::describe(Class<QmAnimation2dPaintPanel>& c) {
    using Panel = QmAnimation2dPaintPanel;
    c.base<QmTMultiFramePanel>();
    c.field("maxOnionSkinCount", &Panel::maxOnionSkinCount);
    c.field("onionSkinBackCount", &Panel::onionSkinBackCount);
    c.field("onionSkinNextCount", &Panel::onionSkinNextCount);
    c.field("onionSkinAlphaBegin", &Panel::onionSkinAlphaBegin);
    c.field("OnionSkinBackShader", &Panel::OnionSkinBackShader);
    c.field("OnionSkinNextShader", &Panel::OnionSkinNextShader);
    c.property("drawFGLayer", &Panel::drawFGLayer);
    c.handler("onEnd", &Panel::onEnd);
    c.handler("on_delete", &Panel::on_delete);
    c.handler("on_swich", &Panel::on_swich);
    c.handler("on_merge", &Panel::on_merge);
    c.handler("on_drawFGLayer_updateUI", &Panel::on_drawFGLayer_updateUI);
    c.handler("on_drawFGLayer", &Panel::on_drawFGLayer);
    c.handler("on_onionSkin_updateUI", &Panel::on_onionSkin_updateUI);
    c.handler("on_onionSkin", &Panel::on_onionSkin);
    c.handler("on_onionSkinBackSlider_updateUI", &Panel::on_onionSkinBackSlider_updateUI);
    c.handler("on_onionSkinNextSlider_updateUI", &Panel::on_onionSkinNextSlider_updateUI);
    c.handler("on_onionSkinBackSlider", &Panel::on_onionSkinBackSlider);
    c.handler("on_onionSkinNextSlider", &Panel::on_onionSkinNextSlider);
    c.handler("on_onionSkinBackSlider_end", &Panel::on_onionSkinBackSlider_end);
    c.handler("on_onionSkinNextSlider_end", &Panel::on_onionSkinNextSlider_end);
}

}  // namespace mavu
