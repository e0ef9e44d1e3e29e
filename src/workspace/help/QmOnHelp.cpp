/*
 * Turns a press on a help button into one page id and passes it to the bridge.
 */
#include "workspace/help/QmOnHelp.h"

#include "engine/widgets/controls/Selectable.h"
#include "scene/bridge/QmZk2m.h"
#include "workspace/browsers/QmObjectPanel2.h"

namespace mavu {
namespace {

std::string pageOfKind(const std::string& objectType) {
    if (objectType == "head") return "pro_hairstyle";
    if (objectType == "scene") return "pro_scene";
    // Kinds other than these three, an empty one included, get the props page.
    return objectType == "sky" ? "pro_skywarehouse" : "pro_props";
}

}  // namespace

void QmOnHelp::on_help(Ref<Selectable> b) {
    std::string page = functionName;
    // A control that carries this component decides the page even while the browser is open.
    if (auto own = b ? b->get<QmOnHelp>() : nullptr)
        page = own->functionName;
    else if (auto browser = QmObjectPanel2::singleton(); browser->visible())
        page = pageOfKind(browser->objectType);
    QmZk2m::singleton()->openFunctionDetail(page);
}

void QmOnHelp::describe(Class<QmOnHelp>& c) {
    c.field("functionName", &QmOnHelp::functionName);
    c.handler("on_help", &QmOnHelp::on_help);
}

}  // namespace mavu
