/*
 * Keeps the canvas of a layered painting in step with its frame data and writes the previews that
 * references use. The multi-frame controller holds the textures, opacities and visibility flags;
 * the handlers change it, directly or through the base class, and then call updateLayers, which
 * sets up the canvas layers from it. Saving goes through the base class first and then takes two
 * screenshots. Merging down handles its pixels and undo step itself.
 */
#include "drawing/panels/QmMultiFramePaintPanel.h"

#include "drawing/engine/CanvasController.h"
#include "drawing/engine/QmPaintUndoManager.h"
#include "drawing/engine/ScreenCameraController.h"
#include "engine/io/Files.h"
#include "engine/io/Localization.h"
#include "foundation/textures/AutoDelectObject.h"
#include "foundation/textures/RenderTarget.h"
#include "ui/binders/SliderHandler.h"
#include "ui/binders/ToggleHandler.h"
#include "ui/stock/Message.h"

namespace mavu {

std::string QmMultiFramePaintPanel::getScreenshotPath(const CanvasConfig& config, const std::string& s_name) {
    return concat(config.folderPath(), "/", s_name, CanvasConfig::ImageFileType);
}

std::vector<std::string> QmMultiFramePaintPanel::referPaths(const CanvasConfig& config) {
    return {getScreenshotPath(config, ScreenshotNames[0]), getScreenshotPath(config, ScreenshotNames[1])};
}

// A document of another kind is refused before the base class opens it. The base may also end
// without a document, so the layers are built only if there is one.
Routine QmMultiFramePaintPanel::openFile(std::shared_ptr<CanvasConfig> c, QmPaintOpenHandle openHandle) {
    if (failedIf(c->type != CanvasConfig::Type::MultiFramePaint,
                 "config.type != CanvasConfig.Type.MultiFramePaint  config.type=", c->type, "  in ", this))
        co_return;
    co_await PaintedDocumentPanel::openFile(c, openHandle);
    if (hasDocument()) updateLayers();
}

// A frame passes before each preview, so the document's save and the two screenshots do not all
// fall into one frame.
Routine QmMultiFramePaintPanel::saveFileE() {
    co_await PaintedDocumentPanel::saveFileE();
    co_await nextFrame();
    co_await savePreview(ScreenshotNames[0], Color::white);
    co_await nextFrame();
    co_await savePreview(ScreenshotNames[1], Color::clear);
}

Routine QmMultiFramePaintPanel::savePreview(std::string s_name, Color clearColor) {
    const auto picture = (co_await screenshot(clearColor)).valueOr(Ref<Texture2D>());
    const AutoDelectObject scope(picture);
    const std::string path = getScreenshotPath(*config(), s_name);
    Files::writeBytes(path, picture->rawData());
    Log::info("saveFile  path=", path, "  in ", this);
}

// Goes from index 0 upwards, so later frames cover earlier ones. With three frames and the middle
// one disabled, frame 0 is blitted and then frame 2.
void QmMultiFramePaintPanel::framesBlit(const RenderTarget& rt) {
    const auto layers = multiFrameController();
    for (int i = 0; i < layers->frameCount(); ++i)
        if (layers->frameEnables()[i]) rt.blit(layers->frames[i], layers->frameAlphas()[i]);
}

void QmMultiFramePaintPanel::updateLayers() {
    placeStrokeLayer();
    const auto layers = multiFrameController();
    for (int i = 0; i < layers->frameCount(); ++i) {
        const CanvasController::LayerData layer = canvasController()->getLayer(concat(LayerName, i));
        layer.setTexture(layers->frames[i]);
        layer.setActive(layers->frameEnables()[i]);
        layer.setAlpha(layers->frameAlphas()[i]);
        layer.setZPosititon(-float(i));
    }
    // The count is the first index without a frame. After going from four frames to three, layers
    // 0 to 2 were just set and layer_3 is left over.
    canvasController()->removeLayer(LayerName, layers->frameCount());
}

void QmMultiFramePaintPanel::updateButtonsB_UI(int) {
    SliderHandler::setValueOnly(find<Slider>("view/buttonsB/_frameAlphaSlider"),
                                multiFrameController()->curFrameAlpha());
    ToggleHandler::setValueOnly(find<Toggle>("view/buttonsB/_frameEnable"), multiFrameController()->curFrameEnable());
}

void QmMultiFramePaintPanel::onPanelVisible(bool v) {
    PaintedDocumentPanel::onPanelVisible(v);
    if (v && hasDocument()) updateButtonsB_UI(-1);
}

// Runs as the slider moves, so it updates only the controller and the canvas; the record is stored
// once, by on_frameAlphaSlider_end.
void QmMultiFramePaintPanel::on_frameAlphaSlider(Ref<Slider> s) {
    multiFrameController()->setCurFrameAlpha(s->value());
    updateLayers();
}

void QmMultiFramePaintPanel::on_frameEnable(Ref<Toggle> t) {
    multiFrameController()->setCurFrameEnable(t->isOn());
    updateLayers();
    storeRecord();
}

void QmMultiFramePaintPanel::swichFrame(int bIndex) {
    PaintedDocumentPanel::swichFrame(bIndex);
    updateLayers();
}

void QmMultiFramePaintPanel::on_new() {
    PaintedDocumentPanel::on_new();
    updateLayers();
}

void QmMultiFramePaintPanel::on_copy() {
    PaintedDocumentPanel::on_copy();
    updateLayers();
}

Routine QmMultiFramePaintPanel::on_delete() {
    // Counted from the top, where the last frame lies: of five layers, index 4 gives 1 and index 0
    // gives 5.
    const int fromTop = framesController->frameCount() - framesController->curFrameIndex();
    if (!(co_await confirmDelete("确定删除第「{0}」图层吗?", fromTop)).valueOr(false)) co_return;
    PaintedDocumentPanel::on_delete();
    updateButtonsB_UI(-1);
    updateLayers();
}

// A chosen reference is merged first, whatever the current layer. Otherwise index 0 has nothing
// below it and gets a message, which keeps mergeDown to an index of at least 1.
Routine QmMultiFramePaintPanel::on_merge() {
    const int index = framesController->curFrameIndex();
    const auto ask = [index](const char* question, const char* yes) {
        return confirm(formatText(Localization::translate(question), index + 1, index), yes);
    };
    if (showsChosenRefer()) {
        if ((co_await ask("确定把参考图合并到第「{0}」图层吗?", "确定")).valueOr(false))
            co_await canvasController()->referMerge();
    } else if (index == 0) {
        UIManager::message()->show("请选择其他图层和第上一个图层合并!");
    } else if ((co_await ask("确定把第「{0}」图层合并到「{1}」图层吗?", "合并")).valueOr(false)) {
        mergeDown();
    }
}

void QmMultiFramePaintPanel::mergeDown() {
    ScreenCameraController::singleton()->finishStroke();
    const auto layers = multiFrameController();
    const int index = layers->curFrameIndex();
    const Ref<RenderTexture> below = layers->getFrame(index - 1);

    // The upper layer's file goes only together with the arrival of the merged one.
    undoManager->addUndo(below);
    // Guards the steps up to dismiss: if the blit or the rearranging throws, the undo step just
    // added is cancelled instead of staying without its redo half.
    ScopeExit takeBack([this] { undoManager->cancel(true); });
    // Bakes the upper layer's opacity into the pixels. The lower layer's own opacity remains a
    // setting and now applies to both.
    GraphicsEx::blit(layers->curFrame(), layers->curFrameAlpha(), below);
    layers->rearrange(FrameOrder(layers->frameCount()).erase(index), below);
    takeBack.dismiss();
    undoManager->addRedo(below);

    removeFrameToggle(index);
    // Removing the upper layer does not shift the one below: merging index 3 leaves the result at
    // index 2, which becomes current.
    layers->setCurFrameIndex(index - 1);
    storeRecord();
    updateStrip();
    updateLayers();
}

void QmMultiFramePaintPanel::describe(Class<QmMultiFramePaintPanel>& c) {
    c.base<QmTMultiFramePanel>();
    c.handler("on_delete", &QmMultiFramePaintPanel::on_delete);
    c.handler("on_merge", &QmMultiFramePaintPanel::on_merge);
    c.handler("on_frameAlphaSlider", &QmMultiFramePaintPanel::on_frameAlphaSlider);
    c.handler("on_frameAlphaSlider_end", &QmMultiFramePaintPanel::on_frameAlphaSlider_end);
    c.handler("on_frameEnable", &QmMultiFramePaintPanel::on_frameEnable);
}

}  // namespace mavu
