/*
 * Labels and resets the browsers' cells and brings in their icons, through static functions that
 * share no state. An icon passes from loadIcon to fadeIn and on to imageFadeInE; the image may go
 * during a wait on that path, so its reference is tested again afterwards. When a page hides,
 * destroyItems has to run before unloadUnusedAssets, since a picture still in use is not unloaded.
 */
#include "workspace/browsers/BrowserItems.h"

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/packages/Package.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/controls/VirtualList.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/text/Text.h"
#include "foundation/NodusEx.h"
#include "scene/bridge/QmApp.h"
#include "scene/objects/QmMaterialData.h"
#include "tween/TimeEquation.h"
#include "ui/loaders/ImageLoaderBase.h"
#include "ui/widgets/lists/TypeList.h"

namespace mavu {
namespace {

// White like the end of the fade, so that only the alpha has to change.
const Color unseen{1, 1, 1, 0};

bool isFixed(const Ref<Transform>& control) {
    const Ref<LayoutElement> element = control->get<LayoutElement>();
    return element && element->ignoreLayout();
}

}  // namespace

void BrowserItems::setLabel(const Ref<SceneNode>& node, const std::string& key) {
    const Ref<Text> text = node->getInChildren<Text>(Inactive::Include);
    if (!FAILED_IF(text == null, node)) text->setLabel(key);
}

void BrowserItems::setTitle(const Ref<ListCell>& cell, const std::string& rowName) {
    setLabel(cell, replaceAll(rowName, titleRowPrefix, ""));
}

void BrowserItems::reset(const Ref<ListCell>& cell) {
    if (const Ref<Toggle> toggle = cell->get<Toggle>()) {
        // Listeners go first, so that none of them hears the toggle being switched off.
        toggle->onValueChanged.clear();
        toggle->setIsOn(false);
    }
    if (const Ref<Button> button = cell->get<Button>()) button->onClick.clear();
    if (const Ref<Graphic> icon = cell->find<Graphic>("icon")) {
        // A fade that is stopped sets white as it ends, so the colour is cleared after the stop.
        icon->stopAllRoutines();
        icon->setColor(unseen);
    }
}

Routine BrowserItems::loadIcon(Ref<Image> image, std::string icon, bool iconInAB, std::string resPath) {
    image->setSprite(nullptr);
    image->setColor(unseen);
    const Ref<Package> package = QmApp::singleton()->vAssetBundle;
    if (iconInAB && package) {
        co_await nextFrame();
        // Image and package can both go during the frame's wait, hence the second test.
        if (image && package) image->setSprite(package->load<Sprite>(icon));
    }
    // Reached with no sprite when the icon is not to come from the package, when there is no
    // package, or when the package gave none.
    if (image && !image->sprite())
        if (const Ref<ImageLoaderBase> loader = ImageLoaderBase::autoGet(image, resPath + icon)) {
            loader->vTexture = nullptr;
            loader->vSprite = nullptr;
            co_await loader->doE();
        }
    if (image) fadeIn(image);
}

Routine BrowserItems::imageFadeInE(Ref<Graphic> graphic) {
    // A group that closes meanwhile must not keep half an icon.
    ScopeExit finish([graphic] {
        if (graphic) graphic->setColor(Color::white);
    });
    for (float t : TimeEquation().linear().playRealtime(0.2f)) {
        if (!graphic) break;
        graphic->setColor(Color::white.withAlpha(t));
        co_await nextFrame();
    }
}

void BrowserItems::fadeIn(const Ref<Graphic>& graphic) {
    // An inactive graphic takes the final white at once, without a routine.
    if (graphic->active())
        graphic->startRoutine(imageFadeInE(graphic));
    else
        graphic->setColor(Color::white);
}

Routine BrowserItems::unloadUnusedAssets() {
    co_await nextFrame();
    // Sprites first: they hold their textures.
    Resources::unloadUnused(typeid(Sprite));
    // The textures wait one more frame, until the unloaded sprites have let go of them.
    co_await nextFrame();
    Resources::unloadUnused(typeid(Texture2D));
}

bool BrowserItems::holdsItems(const TypeList& grid) {
    const Ref<Transform> subContent = grid.find("subContent");
    // The child "subContent" is no item itself: with it, one child means an empty grid so far and
    // two mean an item. What lies inside it counts next, where an empty "subContent" or one with
    // fixed controls alone holds no items.
    if (grid.transform()->childCount() > (subContent ? 1 : 0)) return true;
    return subContent && !std::ranges::all_of(subContent->childList(), isFixed);
}

void BrowserItems::destroyItems(const TypeList& grid) {
    NodusEx::destroyChildrenGO(grid.transform(), "subContent");
    if (const Ref<Transform> subContent = grid.find("subContent")) NodusEx::destroyChildrenGO(subContent, isFixed);
}

}  // namespace mavu
