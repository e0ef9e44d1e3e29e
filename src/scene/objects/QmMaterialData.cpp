/*
 * Builds a catalogue of materials in which each run of one type is headed by a title row. Creation
 * rewrites the configured list once, and lookups then pass over the title rows. A title is an
 * ordinary MaterialInfo whose flag is set, so code that walks materialInfos has to test that flag.
 */
#include "scene/objects/QmMaterialData.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace mavu {

void KeyColor::describe(Class<KeyColor>& c) {
    c.field("key", &KeyColor::key);
    c.field("color", &KeyColor::color);
}

std::string QmMaterialData::MaterialInfo::name() const { return _name.empty() && material ? material->name() : _name; }

void QmMaterialData::MaterialInfo::describe(Class<MaterialInfo>& c) {
    c.field("_name", &MaterialInfo::_name);
    c.field("type", &MaterialInfo::type);
    c.field("icon", &MaterialInfo::icon);
    c.field("material", &MaterialInfo::material);
    c.field("resetColors", &MaterialInfo::resetColors);
    c.field("title", &MaterialInfo::title);
}

void QmMaterialData::onCreate() {
    registerSingleton();
    std::string group;
    // The old list is moved out first, because the loop appends to the member it would otherwise
    // be walking. Only neighbours are compared: types A, A, B give title A, two entries, title B,
    // one entry, while A, B, A give three titles.
    for (MaterialInfo& info : std::exchange(materialInfos, {})) {
        if (FAILED_IF(info.title == true, info.name())) info.title = false;
        if (std::exchange(group, info.type) != info.type)
            materialInfos.push_back({._name = concat(titleRowPrefix, group), .type = group, .title = true});
        materialInfos.push_back(std::move(info));
    }
}

// The first match wins. The pointer leads into materialInfos, so it holds only until that vector
// changes.
const QmMaterialData::MaterialInfo* QmMaterialData::getMaterialInfo(const std::string& mName) const {
    for (const MaterialInfo& info : materialInfos)
        if (!info.title && info.name() == mName) return &info;
    Log::error("unknow mat name=", mName);
    return nullptr;
}

void QmMaterialData::describe(Class<QmMaterialData>& c) {
    c.base<TSingleton>();
    c.field("materialInfos", &QmMaterialData::materialInfos);
    c.field("shaderColorKeywords", &QmMaterialData::shaderColorKeywords);
}

}  // namespace mavu
