/*
 * Creates a panel's view children from named resources before it fades in and can destroy them
 * again. The fader awaits onLoadUI, which first lets a running unload finish and does nothing if
 * views exist. Both directions match resources to children through viewName.
 */
#include "ui/panels/UIViewResourceLoader.h"

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "foundation/NodusEx.h"
#include "ui/panels/UIManager.h"

namespace mavu {

void UIViewResourceLoader::onCreate() {
    failedIf(resources.empty(), "resources.Length == 0");
    if (!isLoad()) return;
    for (auto& child : transform()->childList()) child->setName(viewName(child->name()));
    send("onViewLoadComplete", {}, Receiver::Required);
}

// On an object named "Shop", the resource "Shop_view" becomes the child "view", the name that the
// panel looks for.
std::string UIViewResourceLoader::viewName(std::string_view resource) const {
    return replaceAll(resource, name() + "_", "");
}

bool UIViewResourceLoader::isLoad() const { return NodusEx::_find2(object(), "view") != null; }

Routine UIViewResourceLoader::onLoadUI() {
    // Views that are about to go do not count as loaded.
    co_await until([this] { return !isUnloading; });
    if (isLoad()) co_return;
    // Loops over a copy, since the routine suspends between items and the member may change
    // meanwhile. A resource that fails is skipped, and completion is still sent.
    for (const std::string& resource : std::vector(resources)) {
        auto asset = Resources::load<SceneObject>(resource);
        if (failedIf(!asset, "async.asset == null  resource=", resource)) continue;
        NodusEx::instantiateEx(asset, transform(), false, false)->setName(viewName(resource));
        co_await nextFrame();
    }
    send("onViewLoadComplete", {}, Receiver::Required);
}

Routine UIViewResourceLoader::onUIViewDestroy() {
    isUnloading = true;
    // Clears the flag however the routine ends; otherwise onLoadUI would wait on it forever.
    ScopeExit done([this] { isUnloading = false; });
    send("onViewUnload");
    // The components get a frame after "onViewUnload" before the views are destroyed.
    co_await nextFrame();
    for (auto& resource : resources)
        if (auto view = find(viewName(resource))) NodusEx::destroyGO(view);
}

void UIViewResourceLoader::broadcastMessage_onUIViewDestroy() {
    // Each routine is started on its own loader and is not waited for.
    for (auto& loader : NodusEx::getComponentsInOneLevelChildren<UIViewResourceLoader>(UIManager::singleton()))
        if (loader->isLoad()) loader->startRoutine(loader->onUIViewDestroy());
}

void UIViewResourceLoader::describe(Class<UIViewResourceLoader>& c) {
    c.field("destroyByHide", &UIViewResourceLoader::destroyByHide);
    c.field("resources", &UIViewResourceLoader::resources);
    c.handler("onPanelVisible", &UIViewResourceLoader::onPanelVisible);
}

}  // namespace mavu
