/*
 * Records, applies and recolours the material sets of an item. The build methods store sets in
 * materialInfos without touching the renderers; the set methods put a set on the renderers and
 * store its name in curMaterialInfoName. That name is the key to all that follows: the colour
 * record, the original colours and the reset values are looked up by it. Each change of a set or a
 * colour ends in applyKeyColors, which paints the record, if there is one, over the fresh
 * materials.
 */
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "scene/Services.h"
#include "scene/bridge/QmConfig.h"
#include "scene/objects/QmBaseObject.h"

namespace mavu {

namespace {

/// A channel of "outline_info" holds property / range + rest.
struct OutlineChannel {
    // The stored channel is the property divided by range, plus rest. A _ZSmooth of 1.5 becomes
    // 1.5 / 6 + 0.5 = 0.75, and reading it back gives (0.75 - 0.5) * 6 = 1.5. So values from -3 to
    // 3 fit into 0 to 1.
    const char* property;
    float range, rest;
};
// The position in this table is the colour channel, r to a. Another order would give recorded
// colours another meaning, and a fifth entry would have no channel.
constexpr OutlineChannel outlineChannels[]{
    {"_Outline", 2, 0}, {"_ZSmooth", 6, 0.5f}, {"_Offset1", 2, 0}, {"_Offset2", 2, 0}};

std::vector<KeyColor> keyColorsOf(const Ref<Material>& material) {
    std::vector<KeyColor> colors;
    if (!material) return colors;
    // The colours come out in the order of the keywords, with the outline last. setMaterialColor
    // pairs colours by position and relies on this order.
    for (auto& keyword : QmMaterialData::singleton()->shaderColorKeywords)
        if (material->hasProperty(keyword)) colors.push_back({keyword, material->getColor(keyword)});
    if (material->hasProperty("_Outline")) {
        Color packed;
        for (int i = 0; auto [property, range, rest] : outlineChannels)
            packed[i++] = material->getFloat(property) / range + rest;
        colors.push_back({QmBaseObject::outlineKey, packed});
    }
    return colors;
}

void applyKeyColor(Material& material, const KeyColor& keyColor) {
    // The outline key is no property of the shader, so it fails this test and is unpacked into its
    // four floats below. Another key that the material lacks is ignored, which lets one record
    // serve parts with different shaders.
    if (material.hasProperty(keyColor.key))
        material.setColor(keyColor.key, keyColor.color);
    else if (keyColor.key == QmBaseObject::outlineKey)
        for (int i = 0; auto [property, range, rest] : outlineChannels)
            material.setFloat(property, (keyColor.color[i++] - rest) * range);
}

}  // namespace

std::vector<Ref<Renderer>> QmBaseObject::renderers() const {
    auto model = find("model");
    if (!model) return {};
    // Hidden parts are included, so that they wear the right set when they are shown again.
    auto all = model->getAllInChildren<Renderer>(Inactive::Include);
    std::erase_if(all, [this](const Ref<Renderer>& renderer) {
        // A prop that hangs on a bone has sets of its own, and none of this item's would give it its look back.
        if (renderer->getInParent<QmBaseObject>() != this) return true;
        return renderer->layer() == Layer::Helper || renderer->transform()->parent()->layer() == Layer::Helper ||
               renderer->tag() == QmConfig::NoChangeMaterial;
    });
    return all;
}

void QmBaseObject::buildDefaultMaterialInfo() {
    if (!failedIf(!materialInfos.empty(), "materialInfos.Count > 0"))
        buildMaterialInfo(std::nullopt, workspace().materialSetLook(0).icon, defaultMaterialName, -1);
}

void QmBaseObject::buildMaterialInfo(const std::vector<Ref<Shader>>& shaders) {
    for (int index = 1; auto& shader : shaders) {
        // Look 0 belongs to the default set, so the first shader takes look 1, the second look 2.
        // Building a set does not change the renderers, so each variant starts from the present
        // materials and not from the variant before it.
        const auto look = workspace().materialSetLook(index++);
        buildMaterialInfo(shader, look.icon, look.name);
    }
}

void QmBaseObject::buildMaterialInfo(const Ref<Shader>& shader, const Ref<Texture>& icon, const std::string& name) {
    // This appends a set that holds the present materials, and the loop below then swaps them for
    // copies in materialInfos.back().
    buildMaterialInfo(std::nullopt, icon, name, -1);
    // Maps each material to its variant, so a material shared by two renderers is copied once and
    // stays shared in the new set.
    std::map<Ref<Material>, Ref<Material>> converted;
    for (SubMaterialInfo& part : materialInfos.back().subMaterialInfos) {
        std::erase_if(part.materials, [](auto& m) { return FAILED_IF(m == null); });
        for (Ref<Material>& material : part.materials) {
            Ref<Material>& variant = converted[material];
            if (!variant) {
                variant = variantMaterials.emplace_back(material->copy());
                variant->setShader(shader);
            }
            material = variant;
        }
    }
}

void QmBaseObject::buildMaterialInfo(const std::optional<Materials>& mats, const Ref<Texture>& icon,
                                     const std::string& name, int index) {
    // With three sets, 0 to 2 replace a set, a negative index appends one, and 3 or more returns
    // without a change.
    if (FAILED_IF(index >= int(materialInfos.size()), index)) return;
    MaterialInfo set{.name = name, .icon = icon};
    // Given materials go to each renderer as the same list. The set's own colors stay empty, so a
    // reset falls back on the colours of its materials.
    for (auto& renderer : renderers())
        set.subMaterialInfos.push_back({renderer, mats.value_or(renderer->sharedMaterials())});
    (index < 0 ? materialInfos.emplace_back() : materialInfos[index]) = std::move(set);
}

void QmBaseObject::setMaterialInfo(const std::string& name) {
    if (auto own = std::ranges::find(materialInfos, name, &MaterialInfo::name); own != materialInfos.end())
        setActorBuiltinMaterialInfo(int(own - materialInfos.begin()));
    else if (auto entry = QmMaterialData::singleton()->getMaterialInfo(name))
        setAppBuiltinMaterialInfo(*entry);
    else
        Log::error("can not find mat!  matName=", name);
}

void QmBaseObject::setActorBuiltinMaterialInfo(int index) {
    // The cast turns a negative index into a huge one, so a single comparison catches both ends.
    if (FAILED_IF(size_t(index) >= materialInfos.size(), index)) return;
    clearMaterialMap();
    // The name must be set before applyKeyColors, which finds the record and the original colours
    // by it.
    curMaterialInfoName = materialInfos[index].name;
    for (auto& [renderer, materials] : materialInfos[index].subMaterialInfos) {
        if (failedIf(!renderer, "MMP 请先在builder里设置好材质!!!")) return;
        renderer->setSharedMaterials(materials);
    }
    applyKeyColors();
}

void QmBaseObject::setAppBuiltinMaterialInfo(const QmMaterialData::MaterialInfo& info) {
    // The old copies last until the end of the frame, so their textures can still be read.
    clearMaterialMap();
    curMaterialInfoName = info.name();
    for (auto& renderer : renderers()) {
        Materials materials = renderer->sharedMaterials();
        // A renderer without materials gets one empty slot, or the loop below would have nowhere
        // to put the catalogue's material.
        if (materials.empty()) materials.emplace_back();
        // Only the main texture of the old material is carried over; all else comes from the
        // catalogue's material.
        for (auto& slot : materials) slot = getMaterial(slot ? slot->mainTexture() : nullptr, info.material);
        renderer->setSharedMaterials(std::move(materials));
    }
    applyKeyColors();
}

// Slots with the same texture share one copy, and a slot without a texture takes the catalogue's
// material itself. The map is keyed by the texture alone, so it must be emptied before another
// catalogue material is put on, or the copies of the former one would be handed out again.
Ref<Material> QmBaseObject::getMaterial(const Ref<Texture>& t, const Ref<Material>& s) {
    if (!t) return s;
    Ref<Material>& textured = _materialMap[t];
    if (!textured) {
        textured = s->copy();
        textured->setName(s->name() + "(clone)");
        textured->setMainTexture(t);
    }
    return textured;
}

void QmBaseObject::clearMaterialMap() {
    // The member is emptied before the copies are destroyed, so no later lookup can find one of
    // them.
    for (auto& [texture, material] : std::exchange(_materialMap, {})) mavu::destroy(material);
}

int QmBaseObject::getMaterialInfoIndex() const {
    int index = 0;
    for (auto& own : materialInfos) {
        // A title row is counted but cannot match. With two own sets and a catalogue of one title
        // and one material, that material has the index 3. A name found in neither list gives 1.
        if (!own.title && own.name == curMaterialInfoName) return index;
        ++index;
    }
    for (auto& entry : QmMaterialData::singleton()->materialInfos) {
        if (!entry.title && entry.name() == curMaterialInfoName) return index;
        ++index;
    }
    Log::error("can not find material index!  curMaterialInfoName=", curMaterialInfoName);
    return 1;
}

// The pointer leads into materialColors, so it must not be kept across anything that adds a
// record. Null means that nobody has asked for the colours of this set yet.
QmBaseObject::MaterialColor* QmBaseObject::findCurMaterialColor() {
    auto found = std::ranges::find(materialColors, curMaterialInfoName, &MaterialColor::name);
    return found == materialColors.end() ? nullptr : &*found;
}

QmBaseObject::MaterialColor& QmBaseObject::getCurMaterialColor() {
    Log::info("getCurMaterialColor  curMaterialInfoName=", curMaterialInfoName);
    if (MaterialColor* held = findCurMaterialColor()) return *held;
    Ref<Material> first;
    // The first renderer with a material speaks for the whole item. If there is none, an empty
    // record is stored, and later calls find that one.
    for (auto& renderer : renderers())
        if (!first) first = renderer->sharedMaterial();
    return materialColors.emplace_back(MaterialColor{curMaterialInfoName, keyColorsOf(first)});
}

void QmBaseObject::setMaterialColor(const MaterialColor& mc) {
    // `mc` may lie in the list that is about to grow.
    const MaterialColor given = mc;
    MaterialColor& cmc = findCurMaterialColor() ? *findCurMaterialColor() : getCurMaterialColor();
    if (failedIf(cmc.name != given.name, "cmc.name != mc.name  curMaterialInfoName=", curMaterialInfoName,
                 "  cmc.name=", cmc.name, "  mc.name=", given.name))
        return;
    // Colours are paired by position and the keys are not compared, so the given record must list
    // them in the order of the held one. With three held and two given, the third stays as it was.
    for (size_t i = 0; i < std::min(cmc.colors.size(), given.colors.size()); ++i)
        cmc.colors[i].color = given.colors[i].color;
    applyKeyColors();
}

void QmBaseObject::applyKeyColors() {
    const MaterialColor* held = findCurMaterialColor();
    if (!held) return;
    // The record is read from the first part. What the user has not changed must not repaint the others, or looking
    // at the colours, or resetting them, would give the hair that of the skin.
    const std::vector<KeyColor> untouched = sourceKeyColors(nullptr);
    // Say the skin, the first part, is white by origin and the hair brown. While the record still
    // says white, the hair gets its brown back, even after an earlier edit had painted it. Once
    // the record says red, both turn red. Under a catalogue material there are no originals, and
    // the record goes to all parts.
    for (auto& renderer : renderers()) {
        if (!renderer->sharedMaterial()) continue;
        const std::vector<KeyColor> own = sourceKeyColors(renderer);
        for (const KeyColor& keyColor : held->colors) {
            const auto original = std::ranges::find(own, keyColor.key, &KeyColor::key);
            const bool keepsOwn = original != own.end() && std::ranges::count(untouched, keyColor) > 0;
            applyKeyColor(*renderer->material(), keepsOwn ? *original : keyColor);
        }
    }
}

std::vector<KeyColor> QmBaseObject::sourceKeyColors(const Ref<Renderer>& renderer) const {
    const auto set = std::ranges::find(materialInfos, curMaterialInfoName, &MaterialInfo::name);
    if (set == materialInfos.end()) return {};
    // Only the first material of a part counts; a part without one is passed over.
    for (auto& part : set->subMaterialInfos)
        if ((!renderer || part.renderer == renderer) && !part.materials.empty() && part.materials[0])
            return keyColorsOf(part.materials[0]);
    return {};
}

std::vector<KeyColor> QmBaseObject::defaultKeyColors() const {
    // The colours given for a reset come first, and the materials' own are used where none are
    // given. A name that is in neither list gives nothing, and the reset then changes no colour.
    if (auto own = std::ranges::find(materialInfos, curMaterialInfoName, &MaterialInfo::name);
        own != materialInfos.end())
        return own->colors.empty() ? sourceKeyColors(nullptr) : own->colors;
    if (auto entry = QmMaterialData::singleton()->getMaterialInfo(curMaterialInfoName))
        return entry->resetColors.empty() ? keyColorsOf(entry->material) : entry->resetColors;
    return {};
}

void QmBaseObject::resetMaterialColor(const MaterialColor& mc) {
    Log::info("resetMaterialColor  curMaterialInfoName=", curMaterialInfoName);
    MaterialColor* cmc = findCurMaterialColor();
    if (failedIf(!cmc, "mc == null  curMaterialInfoName=", curMaterialInfoName) ||
        failedIf(cmc->name != mc.name, "cmc != mc  curMaterialInfoName=", curMaterialInfoName, "  mc.name=", mc.name))
        return;
    // Matched by key here, not by position: a held colour without a default stays, and a default
    // without a held colour is dropped.
    for (const KeyColor& original : defaultKeyColors())
        if (auto held = std::ranges::find(cmc->colors, original.key, &KeyColor::key); held != cmc->colors.end())
            held->color = original.color;
    applyKeyColors();
}

void QmBaseObject::setMaterialCull(int cull) {
    for (auto& renderer : renderers())
        for (auto& material : renderer->materials())
            if (material) material->setInt("_Cull", cull);
}

int QmBaseObject::getMaterialCull() const {
    // The first renderer answers for all, as setMaterialCull writes the same value to each
    // material. The result is -1 if there is no renderer, no material or no such property.
    const auto all = renderers();
    const Ref<Material> material = all.empty() ? nullptr : all.front()->sharedMaterial();
    return material && material->hasProperty("_Cull") ? material->getInt("_Cull") : -1;
}

}  // namespace mavu
