#pragma once

#include "ui/panels/BasePanel.h"

namespace mavu {

/// Base of a panel's logic, which exists once. Begin its description with `c.base<TBasePanelSingleton>()`.
template <class T, class Base = SingletonBase>
class TBasePanelSingleton : public PanelFacade<TSingleton<T, Base>> {
public:
    static Ref<UIPanel> singletonPanel() {
        const Ref<T> instance = TSingleton<T, Base>::singleton();
        return instance ? instance->thisPanel() : nullptr;
    }
    UIPanel::FadeState fadeState() const { return this->thisPanel()->fadeState(); }
    void setFadeState(UIPanel::FadeState state) { this->thisPanel()->setFadeState(state); }
    void addHistoryInBPanel(const Ref<UIPanel>& last) { this->thisPanel()->addHistoryInBPanel(last); }

    /// Every panel must answer this message. A class that has something to do describes a handler of its own.
    void onViewLoadComplete() {}

    static void describe(Class<TBasePanelSingleton>& c) {
        c.template base<TSingleton<T, Base>>();
        c.handler("onViewLoadComplete", &TBasePanelSingleton::onViewLoadComplete);
    }
};

}  // namespace mavu
