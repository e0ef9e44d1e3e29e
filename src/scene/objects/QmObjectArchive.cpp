/*
 * Copies a prop's visibility, bind index, material set, colours and animation time into a JSON
 * record and back. Loading goes through the prop's setters where a change has to take effect.
 */
#include "scene/objects/QmObjectArchive.h"

#include "scene/objects/QmObject.h"

namespace mavu {

std::string QmObjectArchive::saveJson() {
    const auto prop = get<QmObject>();
    J j;
    j.visible = prop->ol_visible();
    j.bindindex = prop->bindindex;
    j.materialInfoName = prop->curMaterialInfoName;
    j.animationNormalizedTime = prop->animationNormalizedTime();
    j.materialColors = prop->materialColors;
    return _saveJson(j);
}

void QmObjectArchive::loadJson(const std::string& json) {
    const J j = _readJson<J>(json);
    const auto prop = get<QmObject>();
    prop->setOl_visible(j.visible);
    // Only the number is restored, and the prop is not moved here; the next bindSwich counts on
    // from it.
    prop->bindindex = j.bindindex;
    prop->setMaterialInfo(j.materialInfoName);
    prop->setAnimationNormalizedTime(j.animationNormalizedTime);
    prop->materialColors = j.materialColors;
    // The comparison uses the set in force after setMaterialInfo, so that call must come first.
    // Colours of the other sets are only stored, not applied.
    for (const auto& colors : j.materialColors)
        if (colors.name == prop->curMaterialInfoName) return prop->setMaterialColor(colors);
}

void QmObjectArchive::J::describe(Class<J>& c) {
    c.base<QmNodeArchive::J>();
    c.field("visible", &J::visible);
    c.field("bindindex", &J::bindindex);
    c.field("materialInfoName", &J::materialInfoName);
    c.field("animationNormalizedTime", &J::animationNormalizedTime);
    c.field("materialColors", &J::materialColors);
}

}  // namespace mavu
