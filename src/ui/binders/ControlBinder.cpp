#include "ui/binders/ControlBinder.h"

#include "engine/core/Strings.h"
#include "ui/panels/UIPanel.h"

namespace mavu {

void ControlBinder::nameByDefault(std::string& function, std::string_view suffix, std::string_view prefix) const {
    if (function.empty()) function = concat(prefix, replaceAll(name(), "(Clone)", ""), suffix);
}

void ControlBinder::findHandler() {
    if (!handler) handler = getInParent<UIPanel>();
}

void ControlBinder::tell(const std::string& function, const Value& argument, Receiver receiver) const {
    // A panel going away takes its controls with it, and what they say on the way out has no one to hear it.
    if (handler)
        handler->send(function, argument, handler->active() ? receiver : Receiver::Optional);
    else if (receiver == Receiver::Required)
        FAILED_IF(handler == null, function, this);
}

void ControlBinder::describe(Class<ControlBinder>& c) { c.field("handler", &ControlBinder::handler); }

void RefreshingBinder::onUpdateUI() {
    // A handler that answers with one of the silent setters enables the binder again, from within this call.
    if (!listening()) return;
    findHandler();
    isRefreshing = true;
    tell(onUpdateUIFunction(), subject(), Receiver::Optional);
    isRefreshing = false;
    afterRefresh();
}

void RefreshingBinder::report(const Ref<Component>& control, const std::string& function, Receiver receiver) {
    if (listening() && control->enabled()) tell(function, subject(), receiver);
}

void RefreshingBinder::describe(Class<RefreshingBinder>& c) {
    c.base<ControlBinder>();
    c.handler("onUpdateUI", &RefreshingBinder::onUpdateUI);
}

}  // namespace mavu
