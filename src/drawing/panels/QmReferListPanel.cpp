#include "drawing/panels/QmReferListPanel.h"

#include "drawing/panels/QmMultiFramePaintPanel.h"
#include "engine/io/Files.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "foundation/NodusEx.h"
#include "foundation/helpers/TextEx.h"
#include "foundation/textures/Screenshot.h"
#include "scene/bridge/QmZk2m.h"

namespace mavu {

using Kind = CanvasConfig::Type;

void QmReferListPanel::open(std::shared_ptr<CanvasConfig> selectConfig) {
    if (failedIf(!selectConfig->multiFrame() && selectConfig->type != Kind::Animation3dPaint,
                 "selectConfig.type != CanvasConfig.Type.Animation2dPaint"
                 "&& selectConfig.type != CanvasConfig.Type.Animation3dPaint"
                 "&& selectConfig.type != CanvasConfig.Type.MultiFramePaint"
                 "selectConfig.type=",
                 selectConfig->type))
        return;
    if (config && config->fileName == selectConfig->fileName) return;
    onCloseRefer();
    config = std::move(selectConfig);
}

void QmReferListPanel::onCloseRefer() {
    if (config) close();
}

void QmReferListPanel::close() {
    FAILED_IF(config == null);
    config = nullptr;
    for (auto& picture : std::exchange(refers, {})) picture->destroy();
    NodusEx::destroyChildrenGO(content(), [this](Ref<Transform> child) { return child == subButtons; });
    if (!subButtons) showFrame(false);
    forgetSelection();
}

void QmReferListPanel::unselect() {
    if (const auto toggle = select ? select->get<Toggle>() : nullptr) toggle->setIsOn(false);
}

void QmReferListPanel::forgetSelection() {
    select = nullptr;
    showNext();
    send("onSetReferNull");
}

void QmReferListPanel::showNext() {
    const auto next = subButtons ? subButtons->find<Button>("_nextRefer") : nullptr;
    if (next) next->setInteractable(select && selectIndex() + 1 < int(refers.size()));
}

std::vector<std::string> QmReferListPanel::referPaths() const {
    switch (config->type) {
        case Kind::MultiFramePaint: return QmMultiFramePaintPanel::referPaths(*config);
        case Kind::Animation2dPaint:
        case Kind::Animation3dPaint: return FrameDocumentPanel::referPaths(*config);
        default: Log::error("unknow type=", config->type); return {};
    }
}

Routine QmReferListPanel::loadRefers() {
    if (!refers.empty()) co_return;
    const auto source = config;
    FrameFiles::recover(*source);
    for (const std::string& path : referPaths()) {
        if (config != source || !Files::exists(path)) co_return;
        // A damaged frame stays in the strip as an empty picture, so that the others keep their numbers.
        const Ref<Texture2D> picture = addRefer(path);
        guarded([&] { picture->loadRawData(Files::readBytes(path)); }, picture.get());
        picture->apply();
        co_await nextFrame();
    }
}

Ref<Texture2D> QmReferListPanel::addRefer(const std::string& path) {
    refers.push_back(make<Texture2D>(config->width(), config->height(), CanvasConfig::FrameTextureFormat));
    refers.back()->setName(path);
    return refers.back();
}

Routine QmReferListPanel::on_loadAlbum() {
    onCloseRefer();
    const auto host = QmZk2m::singleton();
    host->selectImages(true);
    co_await until([host] { return host->selectedImageUrls().has_value(); });
    const std::vector<std::string> paths = *host->selectedImageUrls();
    if (paths.empty()) {
        Log::warning("QmZk2m.singleton.selectedImageUrls.Length == 0");
        co_return;
    }

    onCloseRefer();
    const auto source = config = std::make_shared<CanvasConfig>();
    source->fileName = AlbumFileName;
    source->size = Vector2::one;
    for (const std::string& path : paths) {
        Log::info("load image path=", path);
        const Ref<Texture2D> picture = addRefer(path);
        bool loaded = false;
        guarded(
            [&] { loaded = !failedIf(!picture->loadImage(Files::readBytes(path)), "LoadImage fail!  path=", path); });
        if (!loaded) {
            refers.pop_back();
            picture->destroy();
        }
        co_await nextFrame();
        if (config != source) co_return;
    }
    if (refers.empty()) close();
    co_await onPanelVisible(true);
}

Routine QmReferListPanel::onPanelVisible(bool v) {
    if (!v) co_return;
    showNext();
    showFrame(!refers.empty() || subButtons);
    if (content()->childCount() > firstPlace() || refers.empty()) co_return;
    const auto source = config;
    for (int index = 0; index < int(refers.size());) {
        addReferBT(index);
        co_await nextFrame();
        if (config != source) co_return;
    }
    addCloseButton();
    content()->parent()->get<ScrollView>()->setHorizontalNormalizedPosition(0);
}

Ref<Selectable> QmReferListPanel::addReferBT(int& index) {
    const Ref<Texture2D> picture = refers.at(index);
    const auto item = NodusEx::instantiateEx<Selectable>(itemMold, content(), false);
    item->setName(picture->name());
    const bool paired = config->type == Kind::Animation2dPaint;
    TextEx::autoSetText(item, paired ? concat(index / 2 + 1, index % 2 ? "BG" : "FB") : toText(index + 1));

    const auto image = item->find<RawImage>("image");
    image->setTexture(picture);
    image->rectTransform().setSizeDelta(Screenshot::calculateSize(image->rectTransform().sizeDelta(), picture->size()));
    NodusEx::destroyGO(item->find("white"));

    if (const auto toggle = item.as<Toggle>()) {
        toggle->setGroup(content()->get<ToggleGroup>());
        toggle->onValueChanged.add(this, [this, toggle](bool) { onReferSelect(toggle); });
    } else if (const auto button = item.as<Button>()) {
        button->onClick.add(this, [this, button] { onReferUse(button); });
    }
    ++index;
    return item;
}

void QmReferListPanel::addButton(const Ref<Button>& mold, void (QmReferListPanel::*action)()) {
    const auto button = NodusEx::instantiateEx<Button>(mold, content(), false);
    button->setName(mold->name());
    button->onClick.add(this, action);
}

void QmReferListPanel::addCloseButton() {
    if (config->type == Kind::Animation2dPaint) {
        addButton(removeFGMold, &QmReferListPanel::onRemoveFGRefer);
        addButton(removeBGMold, &QmReferListPanel::onRemoveBGRefer);
    } else {
        addButton(closeMold, &QmReferListPanel::onCloseRefer);
    }
}

void QmReferListPanel::onRemoveRefer(bool fg) {
    const std::vector<Ref<Transform>> buttons = content()->children();
    std::vector<Ref<Texture2D>> kept;
    for (size_t i = 0; i + firstPlace() < buttons.size(); ++i) {
        const Ref<Transform> button = buttons[i + firstPlace()];
        const bool isPicture = i < refers.size();
        if (isPicture && (i % 2 == 0) != fg) {
            kept.push_back(refers[i]);
            continue;
        }
        if (button == select) forgetSelection();
        if (isPicture) refers[i]->destroy();
        NodusEx::destroyGO(button);
    }
    refers = std::move(kept);
    addButton(closeMold, &QmReferListPanel::onCloseRefer);
}

int QmReferListPanel::selectIndex() const { return select->siblingIndex() - firstPlace(); }

void QmReferListPanel::onReferSelect(Ref<Toggle> t) {
    if (!t->isOn()) return forgetSelection();
    select = t->transform();
    showNext();
    send("onSetRefer", selectReferTexture());
}

void QmReferListPanel::onReferUse(Ref<Button> b) {
    select = b->transform();
    showNext();
    send("onReferUse", selectReferTexture(), Receiver::Required);
}

void QmReferListPanel::onNextRefer() {
    if (!select || failedIf(refers.empty(), "refers.Count == 0  config.fileName=", config->fileName)) return;
    if (selectIndex() + 1 >= int(refers.size())) return;
    const Ref<Transform> next = content()->child(select->siblingIndex() + 1);
    if (const auto toggle = next->get<Toggle>()) toggle->setIsOn(true);
}

void QmReferListPanel::describe(Class<QmReferListPanel>& c) {
    c.field("subButtons", &QmReferListPanel::subButtons);
    c.field("closeMold", &QmReferListPanel::closeMold);
    c.field("removeFGMold", &QmReferListPanel::removeFGMold);
    c.field("removeBGMold", &QmReferListPanel::removeBGMold);
    c.field("itemMold", &QmReferListPanel::itemMold);
    c.property("refers", &QmReferListPanel::refers);
    c.handler("onOpenRefer", &QmReferListPanel::open);
    c.handler("onCloseRefer", &QmReferListPanel::onCloseRefer);
    c.handler("onPanelVisible", &QmReferListPanel::onPanelVisible);
    c.handler("onNextRefer", &QmReferListPanel::onNextRefer);
    c.handler("on_loadAlbum", &QmReferListPanel::on_loadAlbum);
}

}  // namespace mavu
