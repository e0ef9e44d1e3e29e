/*
 * Ties a brush asset to the settings its user has made. Loading fills the described fields and
 * links the filters into a chain; `init` then finds the swatch, copies the materials, readies the
 * filters and applies the stored settings. The swatch holds the texture and material in use, so
 * the current indices are looked up from it rather than kept in the brush. `BrushArchive` carries
 * settings both ways between the live brush and its JSON file, and `init` has to come before
 * anything that reaches through `renderSwatch`.
 */
#include "drawing/engine/Brush.h"

#include "drawing/engine/Brushs.h"
#include "drawing/engine/filters/PropertyBinders.h"
#include "drawing/engine/filters/Randomizers.h"
#include "drawing/engine/filters/RenderSwatch.h"
#include "drawing/engine/filters/SplineInterpolator.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "foundation/files/SystemIOEx.h"

namespace mavu::Lumbrix::Tools {
namespace {

/// The count when none matches.
template <class Variant, class Member, class Wanted>
int indexOf(const std::vector<Variant>& variants, Member member, const Wanted& wanted) {
    // With three variants and no match this gives 3, which is no valid index. If such a value is
    // saved, the setters turn it into 2, the last variant, when it is read back.
    return int(std::ranges::find_if(variants, [&](const Variant& variant) { return variant.*member == wanted; }) -
               variants.begin());
}

/// An asset lists its filters in the order in which they run.
void setChain(Brush& brush, const std::vector<Ref<IFilter>>& filters) {
    brush.Filters = filters;
    brush.StartFilter = filters.empty() ? nullptr : filters.front();
    // Each filter but the last is linked to its successor, so each of those has to be a
    // `FilterWithNextNode`. The last one's `NextFilter` is left as it was.
    for (size_t i = 1; i < filters.size(); ++i) filters[i - 1].as<FilterWithNextNode>()->NextFilter = filters[i];
}

}  // namespace

// A setting whose filter the brush lacks keeps its default from the declaration, such as 0.1 for
// `spacingScale`.
Brush::BrushArchive::BrushArchive(const Brush& brush)
    : size(brush.size),
      pressureWeights(brush.pressureWeights),
      brushMaterialIndex(brush.curBrushMaterialIndex()),
      brushTextureIndex(brush.curBrushTextureIndex()) {
    if (const auto binder = brush.getFilter<BindRotation>()) brushRotation = binder->Rotation;
    if (const auto scatter = brush.getFilter<MoveToRandomOffset>()) offsetRadius = scatter->radius;
    if (const auto spline = brush.getFilter<SplineInterpolator>()) spacingScale = spline->spacingScale;
}

// The material goes before the texture, since choosing a material carries over the texture in use,
// and the stored texture must have the last word.
void Brush::BrushArchive::get(Brush& brush) const {
    brush.size = clamp01(size);
    brush.pressureWeights = pressureWeights;
    brush.setBrushMaterial(brushMaterialIndex);
    brush.setCurBrushTextureIndex(brushTextureIndex);
    if (const auto binder = brush.getFilter<BindRotation>()) binder->Rotation = brushRotation;
    if (const auto scatter = brush.getFilter<MoveToRandomOffset>()) scatter->radius = offsetRadius;
    if (const auto spline = brush.getFilter<SplineInterpolator>()) spline->spacingScale = spacingScale;
}

void Brush::init() {
    renderSwatch = getFilter<RenderSwatch>();
    // A brush without a swatch stops here, and `initialized` stays false.
    if (FAILED_IF(renderSwatch == null, name())) return;
    for (BrushMaterialInfos& variant : brushMaterialInfos) {
        // A repeated `init` replaces the copies made by the one before.
        mavu::destroy(variant.materialIns);
        variant.materialIns = variant.material->copy();
    }
    for (const Ref<IFilter>& filter : Filters) filter->init(*this);
    // Comes last: it picks among the copies made above, and writes rotation, radius and spacing
    // into filters that have had their own `init`.
    read();
}

Color Brush::color() const { return Brushs::singletonForce()->color; }

Ref<Texture2D> Brush::curBrushTexture() const { return renderSwatch->mainTexture().as<Texture2D>(); }

void Brush::setCurBrushTexture(const Ref<Texture>& texture) {
    renderSwatch->setMainTexture(texture);
    if (apple2BlurTexture) renderSwatch->setBlurTexture(texture);
}

int Brush::curBrushTextureIndex() const {
    return indexOf(brushTextureInfos, &BrushTextureInfo::texture, curBrushTexture());
}

void Brush::setCurBrushTextureIndex(int value) {
    const int count = int(brushTextureInfos.size());
    if (count == 0) return;
    // With three textures, both 5 and -1 end up as 2.
    if (failedIf(value >= count || value < 0, "value >= brushTextureInfos.Length  value=", value,
                 "  brushTextureInfos.Length=", count))
        value = count - 1;
    setCurBrushTexture(brushTextureInfos[value].texture);
    renderSwatch->resetMaterials();
}

Ref<Material> Brush::curBrushMaterial() const { return renderSwatch->vMaterialIns; }

void Brush::setCurBrushMaterial(Ref<Material> material) { renderSwatch->vMaterialIns = std::move(material); }

int Brush::curBrushMaterialIndex() const {
    // Compares with the copies, because the swatch is given `materialIns` and not the asset's
    // `material`.
    return indexOf(brushMaterialInfos, &BrushMaterialInfos::materialIns, curBrushMaterial());
}

void Brush::setBrushMaterial(int index) {
    const int count = int(brushMaterialInfos.size());
    if (count == 0) return;
    if (FAILED_IF(index < 0 || index >= count, index, count)) index = count - 1;
    const BrushMaterialInfos& variant = brushMaterialInfos[index];
    // Taken before the swatch changes its material, so that the chosen texture outlasts the
    // switch. Without texture variants the material keeps its own.
    if (!brushTextureInfos.empty()) variant.materialIns->setMainTexture(renderSwatch->mainTexture());
    setCurBrushMaterial(variant.materialIns);
    // The variant decides, so the brush's own `oneDrawMode` lasts only where there are no material
    // variants.
    oneDrawMode = variant.oneDrawMode;
    renderSwatch->resetMaterials();
}

void Brush::read() {
    // Replaced only once the file has been parsed whole, so a missing or unreadable file leaves
    // the defaults to be applied.
    BrushArchive settings = _default;
    guarded(
        [&] {
            if (Files::exists(brushArchivePath()))
                settings = fromJson<BrushArchive>(Files::readText(brushArchivePath()));
        },
        this);
    settings.get(*this);
}

// Unlike in `read`, a failure is not caught here.
void Brush::save() const { Files::writeText(brushArchivePath(), toJson(BrushArchive(*this))); }

std::string Brush::brushArchiveFolder() { return SystemIOEx::autoCreatePath(Paths::data() + "/brushArchive"); }

// The file goes by `name()`, not by `bName`, so a renamed brush starts again from its defaults.
std::string Brush::brushArchivePath() const { return brushArchiveFolder() + "/" + name() + ".json"; }

void Brush::BrushTextureInfo::describe(Class<BrushTextureInfo>& c) {
    c.field("texture", &BrushTextureInfo::texture);
    c.field("icon", &BrushTextureInfo::icon);
}

// `materialIns` is left out, being made anew by `init`.
void Brush::BrushMaterialInfos::describe(Class<BrushMaterialInfos>& c) {
    c.field("material", &BrushMaterialInfos::material);
    c.field("oneDrawMode", &BrushMaterialInfos::oneDrawMode);
    c.field("icon", &BrushMaterialInfos::icon);
}

// These keys serve both the user's files and the `_default` inside a brush asset, so renaming one
// affects both.
void Brush::BrushArchive::describe(Class<BrushArchive>& c) {
    c.field("size", &BrushArchive::size);
    c.field("pressureWeights", &BrushArchive::pressureWeights);
    c.field("brushMaterialIndex", &BrushArchive::brushMaterialIndex);
    c.field("brushTextureIndex", &BrushArchive::brushTextureIndex);
    c.field("brushRotation", &BrushArchive::brushRotation);
    c.field("offsetRadius", &BrushArchive::offsetRadius);
    c.field("spacingScale", &BrushArchive::spacingScale);
}

void Brush::describe(Class<Brush>& c) {
    // Goes through `setChain`, so that loading the list also sets `StartFilter` and the links,
    // which are not stored themselves.
    c.field("Filters", &Brush::Filters, &setChain);
    c.field("bName", &Brush::bName);
    c.field("icon", &Brush::icon);
    c.field("minMeshSize", &Brush::minMeshSize);
    c.field("maxMeshSize", &Brush::maxMeshSize);
    c.field("oneDrawMode", &Brush::oneDrawMode);
    c.field("straightLine", &Brush::straightLine);
    c.field("lineSetting", &Brush::lineSetting);
    c.field("rotationSetting", &Brush::rotationSetting);
    c.field("radiusSetting", &Brush::radiusSetting);
    c.field("brushTextureInfos", &Brush::brushTextureInfos);
    c.field("apple2BlurTexture", &Brush::apple2BlurTexture);
    c.field("brushMaterialInfos", &Brush::brushMaterialInfos);
    c.field("mesh", &Brush::mesh);
    c.field("size", &Brush::size);
    c.field("pressureWeights", &Brush::pressureWeights);
    c.field("_default", &Brush::_default);
}

}  // namespace mavu::Lumbrix::Tools
