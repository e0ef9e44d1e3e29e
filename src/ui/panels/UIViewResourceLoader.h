#pragma once

#include "ui/panels/UIPanelFader.h"

namespace mavu {

/// Keeps a panel's views out of memory while the panel is hidden.
class UIViewResourceLoader : public Component, public IOnLoadUI {
public:
    bool destroyByHide = true;
    std::vector<std::string> resources;  ///< Each the panel's name, "_" and the name of a view.

    bool isLoad() const;
    Routine onLoadUI() override;
    Routine onPanelVisible(bool v) { return !v && destroyByHide ? onUIViewDestroy() : nullptr; }
    Routine onUIViewDestroy();
    static void broadcastMessage_onUIViewDestroy();

    static void describe(Class<UIViewResourceLoader>& c);

protected:
    void onCreate() override;

private:
    std::string viewName(std::string_view resource) const;

    bool isUnloading = false;
};

}  // namespace mavu
