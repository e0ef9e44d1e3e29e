/*
 * Runs the strip comic editor: opening, saving and closing the document, switching panels, placing
 * pictures, and rendering the icon and the export. Panel data lives in the StripComicsController,
 * which this class reaches through comics(), while it keeps the picture of the 3D view itself. A
 * transform that is under way, marked by a set `target`, is ended before the editor hides, closes
 * or quits. Both renderings stop the selection effect first and go through pictureOf(), which
 * returns the camera to the screen afterwards.
 */
#include "drawing/panels/comics/QmStripComicsPanel.h"

#include "drawing/browser/QmCreateFilePanel.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/controls/ColorPicker.h"
#include "engine/widgets/controls/Toggle.h"
#include "foundation/textures/RenderTarget.h"
#include "foundation/textures/Screenshot.h"
#include "scene/bridge/ViewCapture.h"
#include "scene/objects/QmSceneRoot.h"
#include "ui/binders/ButtonHandler.h"
#include "workspace/main/QmMainPanel.h"

namespace mavu {
namespace {

constexpr int depthBits = 24;

/// What the camera sees now. It is drawn at once, since the editor may be on its way out.
Bitmap pictureOf(const Ref<Camera>& camera, int width, int height) {
    const RenderTarget target(width, height, Color::white, RenderTextureFormat::ARGB32, depthBits);
    // Declared after the target and so run before the target is destroyed: the camera never keeps
    // a texture that is gone.
    const ScopeExit backToScreen([&] { camera->setTargetTexture(nullptr); });
    camera->setTargetTexture(target.renderTexture);
    camera->render();
    return camera->readPicture();
}

Ref<Texture2D> textureOf(Bitmap bitmap, const std::string& name) {
    const auto texture = make<Texture2D>(std::move(bitmap));
    texture->setName(name);
    return texture;
}

}  // namespace

void QmStripComicsPanel::onCreate() {
    // An instance that fails to register must not go on, or it would take over the controller's
    // uiHandler and listen to the picker as well.
    if (!registerSingleton()) return;
    framesController = StripComicsController::singleton();
    comics()->uiHandler = this;
    colorPicker()->onChanged.add(this, &QmStripComicsPanel::onColorChanged);
    colorPicker()->onEnd.add(this, [this](Color) { saveEdit(); });
}

void QmStripComicsPanel::onViewLoadComplete() {
    QmTBaseMultiFramePanel::onViewLoadComplete();
    for (const char* path : {"view/colorPanel", "view/inputPanel", "view_transform/transform"})
        find(path)->setActive(false);
}

Routine QmStripComicsPanel::onLoadUI() {
    return captureView([this](Screenshot& shot) {
        // The panel takes the texture over from the screenshot, whose own reference is cleared
        // next. It lives until the following capture or closeFile().
        mavu::destroy(std::exchange(refer, shot.texture()));
        shot.setTexture(nullptr);
    });
}

void QmStripComicsPanel::onPanelVisible(bool v) {
    if (!v) {
        if (target) on_closeTransform();
        find<ToggleGroup>("view_top")->setAllOff();
    }
    // The 3D scene and the comic page take turns: one is active exactly when the other is not.
    QmSceneRoot::singleton()->setActive(!v);
    comics()->transform()->parent()->setActive(v);
    FrameDocumentPanel::onPanelVisible(v);
}

Routine QmStripComicsPanel::openFile(std::shared_ptr<CanvasConfig> c, QmPaintOpenHandle openHandle) {
    // The null test comes first, so the type is read only from an existing config. The message
    // repeats the test for the same reason.
    if (failedIf(!c || c->type != CanvasConfig::Type::StripComics,
                 "config == null || config.type != CanvasConfig.Type.StripComics  config.type=",
                 c ? concat(c->type) : "", "  in ", this))
        co_return;
    find<StateButtonHandler>("view_top/_camera")->setStateIgnoreMessage(0);
    co_await FrameDocumentPanel::openFile(c, openHandle);
}

Routine QmStripComicsPanel::saveFileE() {
    // The panels are written before the icon is made, so they don't have to wait for the
    // rendering.
    comics()->saveAll();
    co_await saveIcon();
}

Routine QmStripComicsPanel::finishSavingE() {
    comics()->saveCurFrame();
    // Yields true once nothing is left unsaved, after one more attempt at the current panel.
    co_yield atOnce(!comics()->hasUnsavedEdits());
}

void QmStripComicsPanel::closeFile() {
    // Ends the tool while the panel that it points to still exists, as the base call closes the
    // document.
    if (target) on_closeTransform();
    FrameDocumentPanel::closeFile();
    mavu::destroy(std::exchange(refer, nullptr));
}

void QmStripComicsPanel::onAppBackground(bool inBackground) {
    if (inBackground && hasDocument()) comics()->saveAll();
}

void QmStripComicsPanel::onAppQuit() {
    if (target) on_closeTransform();
    if (hasDocument()) saveFile();
    QmTBaseMultiFramePanel::onAppQuit();
}

Routine QmStripComicsPanel::on_back(Ref<Button> b) {
    QmCreateFilePanel::singleton()->saveFile();
    co_await Out();
    // The button's place among its siblings picks the destination: the first one, at 0, leads to
    // the main panel and those after it to the file panel.
    co_await In(b->transform()->siblingIndex() > 0 ? QmCreateFilePanel::singletonPanel()
                                                   : QmMainPanel::singletonPanel());
}

void QmStripComicsPanel::showBars(bool shown) {
    for (const char* bar : {"view", "view_top"}) find(bar)->setActive(shown);
}

// The bars are shown while the toggle is on, so full screen is its off state.
void QmStripComicsPanel::on_fullScreen(Ref<Toggle> t) { showBars(t->isOn()); }

void QmStripComicsPanel::on_camera(Ref<StateButtonHandler> b) { comics()->cameraZoom(b->state()); }

void QmStripComicsPanel::onFrameSelect(Ref<Toggle> t) {
    if (!t->isOn() || !t->enabled()) return;
    // Must precede the base call: saveCurFrame() writes whichever panel is current, and the base
    // moves on to another.
    comics()->saveCurFrame();
    FrameDocumentPanel::onFrameSelect(t);
    comics()->playSelectFx();
}

void QmStripComicsPanel::onNoticeFrameSelect(int) { updateStrip(); }

void QmStripComicsPanel::swichFrame(int bIndex) {
    FrameDocumentPanel::swichFrame(bIndex);
    comics()->playSelectFx();
}

void QmStripComicsPanel::updateButtonsB_UI(int) {
    // Not the transform tool's controls: their refresh would give it another target.
    for (const char* bar : {"view", "view_top"}) find(bar)->broadcast("onUpdateUI");
}

void QmStripComicsPanel::showImage(const Ref<Texture2D>& texture) {
    // A null texture takes the picture away. What insertImage() returns becomes the picture on the
    // selected toggle.
    setFrameToggleImage(select, comics()->insertImage(texture));
}

void QmStripComicsPanel::onReferUse(Ref<Texture2D> texture) {
    // Also covers on_insert3DRef() at a time when no view has been captured and `refer` is null.
    if (!FAILED_IF(texture == null)) showImage(texture);
}

void QmStripComicsPanel::on_insert3DRef() { onReferUse(refer); }

Routine QmStripComicsPanel::on_delete() {
    // Deletes in two stages: a panel with a picture loses just the picture, without a question,
    // and only a panel without one is removed. The question counts from 1, so index 0 is shown as
    // 1, and a dialog that ends without an answer counts as no.
    if (curFrame()->image) {
        showImage(nullptr);
    } else if ((co_await confirmDelete("确定删除第「{0}」帧吗?", curFrame()->index() + 1)).valueOr(false)) {
        FrameDocumentPanel::on_delete();
        updateButtonsB_UI(-1);
    }
}

Routine QmStripComicsPanel::newIcon() {
    if (!comics()->active()) co_return;
    comics()->stopSelectFx();
    // Keeps both sides at one pixel or more. A very narrow screen could otherwise give a width
    // such as 0.6, which the conversion to int would turn into 0.
    const Vector2 fitted = max(Screenshot::calculateSize(iconSize(), Screen::size()), Vector2::one);
    const Bitmap view =
        pictureOf(comics()->scCamera(), Screen::width(), Screen::height()).resized(int(fitted.x), int(fitted.y));
    Bitmap icon(int(iconSize().x), int(iconSize().y));
    std::ranges::fill(icon.pixels, 255);
    // Centres the view between equal margins: a view 150 wide on an icon 200 wide starts at 25.
    icon.paste(view, (icon.width - view.width) / 2, (icon.height - view.height) / 2);
    co_yield atOnce(textureOf(std::move(icon), "icon"));
}

Routine QmStripComicsPanel::screenshot(Color) {
    const Ref<RectTransform> page = comics()->contentFrames();
    // Written as a negated comparison so that a NaN height is refused as well.
    if (failedIf(!(page->size().y <= Bitmap::maxSide), "the page is too long to export  size=", page->size()))
        co_return;
    comics()->stopSelectFx();
    const Ref<Camera> camera = comics()->exportCamera();
    camera->setActive(true);
    const ScopeExit switchOff([&] { camera->setActive(false); });

    // In bands, since a strip may be longer than any texture.
    constexpr int bandHeight = 4096;
    const float scale = comics()->transform()->localScale().x;
    Bitmap picture(int(page->size().x), int(page->size().y));
    // A page 10000 high is drawn in bands of 4096, 4096 and 1808.
    for (int above = 0; above < picture.height; above += bandHeight) {
        const int height = std::min(bandHeight, picture.height - above);
        // Orthographic size is half the visible height, here turned from page units into world
        // units by the page's scale.
        camera->setOrthographicSize(float(height) / 2 * scale);
        // Measured down from the page's top edge. With a scale of 0.01 and the edge at 0, the
        // first band of 4096 is centred at -20.48 and the second at -61.44.
        const float middle = page->position().y - float(above) * scale - camera->orthographicSize();
        camera->transform()->setPosition({page->position().x, middle, 0});
        // Bands are drawn from the top down, but rows count from the bottom: at a height of 10000
        // they land at 5904, 1808 and 0.
        picture.paste(pictureOf(camera, picture.width, height), 0, picture.height - above - height);
    }
    co_yield atOnce(textureOf(std::move(picture), "screenshot"));
}

void QmStripComicsPanel::describe(Class<QmStripComicsPanel>& c) {
    using Panel = QmStripComicsPanel;
    c.base<QmTBaseMultiFramePanel>();
    c.handler("onViewLoadComplete", &Panel::onViewLoadComplete);
    c.handler("onNoticeFrameSelect", &Panel::onNoticeFrameSelect);
    c.handler("onReferUse", &Panel::onReferUse);
    c.handler("on_back", &Panel::on_back);
    c.handler("on_fullScreen", &Panel::on_fullScreen);
    c.handler("on_camera", &Panel::on_camera);
    c.handler("on_insert3DRef", &Panel::on_insert3DRef);
    c.handler("on_delete", &Panel::on_delete);
    // The handlers for colours and text and those of the transform tool are registered by their
    // own functions.
    describeStyle(c);
    describeTransform(c);
}

}  // namespace mavu
