/*
 * Writes the title and author into the watermark canvas, records whether the mark is wanted, and
 * looks up its camera.
 */
#include "workspace/files/QmWaterMark.h"

#include "engine/render/Camera.h"
#include "engine/widgets/text/Text.h"

namespace mavu {

void QmWaterMark::set(bool enable, const std::string& name, const std::string& title) {
    // Each line is two texts: its shadow and its face.
    const auto write = [this](const char* line, const std::string& words) {
        for (auto& text : find("canvas/watermark/bottom")->find(line)->getAllInChildren<Text>()) text->setText(words);
    };
    watermarkEnable = enable;
    write("title", title);
    // The name "Ann" gives "Works By Ann"; an empty name still leaves the prefix.
    write("name", "Works By " + name);
}

Ref<Camera> QmWaterMark::uiCamera() const { return find<Camera>("camera"); }

void QmWaterMark::describe(Class<QmWaterMark>& c) {
    c.base<TSingleton>();
    c.field("watermarkEnable", &QmWaterMark::watermarkEnable);
}

}  // namespace mavu
