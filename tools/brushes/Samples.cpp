/*
 * Paints example strokes with the real brushes, for their icons and for a sheet that compares
 * them. A list of samples names each brush and variant, a setting says where and in which colours
 * to paint, and paintSample lays down whatever the brush needs beneath it before making the
 * stroke. The brush is taken afresh just before that stroke, since the preparation uses other
 * brushes.
 */
#include "Samples.h"

#include "drawing/engine/Brushs.h"
#include "drawing/engine/filters/Randomizers.h"
#include "drawing/engine/filters/SplineInterpolator.h"
#include "engine/core/Resources.h"
#include "engine/io/Files.h"
#include "engine/io/ImageCodec.h"
#include "engine/io/Paths.h"
#include "engine/math/Random.h"
#include "foundation/textures/RenderTarget.h"

namespace mavu::brushes {
namespace {

constexpr int iconSide = 96;
constexpr int noVariant = -1;

struct Sample {
    std::string brush;
    int variant = noVariant;
};

/// Where and how a sample is painted.
struct Setting {
    // In pixels from the centre of the sheet, as the easel takes its points.
    Rect area;
    Color color;
    /// Of the paint that a tool works on.
    Color ground;
    /// Whether the pressure swells and fades, as a pen's does.
    bool tapers = true;
    int frames = 40;
};

int variantCount(const Brush& brush) { return int(brush.brushTextureInfos.size() + brush.brushMaterialInfos.size()); }

// A brush with three variants gives four samples with plainToo, and three without it. A brush that
// has no variants is listed either way.
std::vector<Sample> allSamples(bool plainToo) {
    std::vector<Sample> samples;
    for (const Ref<Brush>& brush : Brushs::singleton()->brushs) {
        if (!brush) continue;
        if (plainToo || variantCount(*brush) == 0) samples.push_back({brush->name()});
        for (int i = 0; i < variantCount(*brush); ++i) samples.push_back({brush->name(), i});
    }
    return samples;
}

Ref<Brush> take(const Sample& sample, Color color) {
    const Ref<Brush> brush = Easel::take(sample.brush, color);
    if (sample.variant == noVariant) return brush;
    brush->setBrushMaterial(sample.variant);
    brush->setCurBrushTextureIndex(sample.variant);
    return brush;
}

// The size is a fraction between the brush's smallest and largest mesh: with limits of 2 and 42,
// 12 pixels become 0.25.
void setWidth(Brush& brush, float pixels) {
    brush.size = inverseLerp(brush.minMeshSize.y, brush.maxMeshSize.y, pixels);
}

// From 0 to 1 spans the area, and values beyond that lie outside it, as the ends of the bars do.
Vector2 within(Rect area, float x, float y) { return area.min() + area.size() * Vector2(x, y); }

/// A wave that starts and ends slowly.
std::vector<PointerSample> wave(const Setting& setting) {
    return along(setting.frames, [&](float time) -> PointerSample {
        // Mixes 30 percent even motion with 70 percent cosine easing: a time of 0.25 becomes about
        // 0.18.
        const float t = lerp(time, (1 - std::cos(time * Pi)) / 2, 0.7f);
        // The power moves the heaviest pressure forward, to a t of about 0.42 instead of 0.5.
        const float pressure = setting.tapers ? lerp(0.12f, 1, std::sin(std::pow(t, 0.8f) * Pi) * 1.1f) : 1;
        return {within(setting.area, t, 0.5f + 0.5f * std::sin(t * 2 * Pi)), pressure};
    });
}

void paintLine(Easel& easel, float width, Color color, Vector2 from, Vector2 to) {
    setWidth(*Easel::take("line", color), width);
    easel.paint(std::array{PointerSample{from}, PointerSample{to}});
}

/// Upright bars, for the tools that only change what is there.
void paintBars(Easel& easel, const Setting& setting, bool solid) {
    // On the sheet the area is 320 by 64, which gives 10 bars 32 pixels apart, or 100 bars 3.2
    // pixels apart if solid. Each is 19.2 wide, so the first kind leaves gaps and the second runs
    // together into one surface.
    const int count = roundToInt(setting.area.width / setting.area.height * (solid ? 20 : 2));
    const float width = setting.area.height * 0.3f;
    for (int i = 0; i < count; ++i) {
        const float x = (float(i) + 0.5f) / float(count);
        paintLine(easel, width, setting.ground, within(setting.area, x, -0.2f), within(setting.area, x, 1.2f));
    }
}

/// Two loops that overlap, of which the fill gets the first.
void paintLoops(Easel& easel, const Setting& setting) {
    const float radius = setting.area.height * 0.72f;
    Easel::take("pen", setting.ground)->size = 0.08f;
    for (const float side : {-1.f, 1.f}) {
        // The centres lie about 1.08 radii apart, less than two, so the loops cross.
        const Vector2 centre = setting.area.center() + Vector2(side * radius * 0.45f, -side * radius * 0.3f);
        easel.paint(along(60, [&](float t) -> PointerSample {
            return {centre + Vector2(std::cos(t * 2 * Pi), std::sin(t * 2 * Pi)) * radius};
        }));
    }
}

// The adjustment is applied only to the final stroke, not to the bars or loops beneath it.
void paintSample(Easel& easel, const Sample& sample, const Setting& setting,
                 const std::function<void(Brush&)>& adjust) {
    const Ref<Brush> brush = take(sample, setting.color);
    std::vector<PointerSample> stroke = wave(setting);
    if (sample.brush == "fill") {
        paintLoops(easel, setting);
        // One point inside the first loop and outside the second. On the sheet it is (-44.8, 0),
        // about 28 pixels from the first centre and 67 from the other, with a radius of 46.
        stroke = {{setting.area.center() - Vector2(setting.area.height * 0.7f, 0)}};
    } else if (!brush->oneDrawMode) {
        paintBars(easel, setting, sample.brush == "eraser");
    } else if (brush->straightLine) {
        // Two opposite corners are enough for a brush that draws straight lines.
        stroke = {{setting.area.min()}, {setting.area.max()}};
    }
    // Painting the bars or loops made another brush current. Taking the sample again also resets
    // it, so the adjustment has to come after.
    adjust(*take(sample, setting.color));
    // Seeded after the preparation, so that the stroke's random numbers do not depend on how many
    // were drawn before it.
    Random::seed(7);
    easel.paint(stroke);
}

/// An icon is smaller than the strokes that a brush is made for.
void fitToIcon(Brush& brush) {
    static const std::map<std::string, float> widths{
        {"pencil", 9},    {"pen", 7},     {"inkBrush", 20}, {"marker", 24}, {"highlighter", 24},
        {"dryBrush", 30}, {"chalk", 27},  {"airbrush", 44}, {"spray", 5},   {"confetti", 14},
        {"line", 6},      {"smudge", 36}, {"eraser", 17},   {"stamp", 183}};
    // A brush that is not in the table keeps its default size.
    if (const auto width = widths.find(brush.name()); width != widths.end()) setWidth(brush, width->second);
    if (const auto scatter = brush.getFilter<MoveToRandomOffset>()) scatter->radius = brush.radiusSetting ? 75 : 0;
}

void write(const std::string& path, const Bitmap& picture) { Files::writeBytes(path, encodePng(picture)); }

}  // namespace

// Reads the brush files as plain data, which needs no loaded brush. Only the last part of an
// icon's path is used, so all the pictures land directly in the folder.
void writeEmptyIcons(const std::string& folder) {
    Folders::create(folder);
    const auto writeFor = [&](const Data& owner) {
        if (owner.has("icon")) write(folder + "/" + Path::fileName(owner["icon"].asText()) + ".png", Bitmap(1, 1));
    };
    for (const std::string& path : Resources::list("brushes")) {
        const Data& brush = Resources::yaml(path);
        writeFor(brush);
        for (const char* variants : {"brushTextureInfos", "brushMaterialInfos"})
            for (const Data& variant : brush[variants].items()) writeFor(variant);
    }
}

void writeIcons(Easel& easel, const std::string& folder) {
    for (const Sample& sample : allSamples(true)) {
        easel.open(iconSide, iconSide);
        Setting setting{{-33, -20, 66, 40}, Color::white, Color::white};
        if (sample.brush == "marker") setting.ground = Color(0.4f, 0.4f, 0.4f);
        // An area without size puts every point of the wave at the centre, and without tapering
        // each has full pressure.
        if (sample.brush == "stamp") setting = {{}, Color::white, Color::white, false};
        paintSample(easel, sample, setting, fitToIcon);
        // The plain brush has no number: pencil.png, then pencil0.png for its first variant.
        write(concat(folder, "/", sample.brush, sample.variant == noVariant ? "" : toText(sample.variant), ".png"),
              easel.sheet()->read());
    }
}

Bitmap paintSheet(Easel& easel) {
    constexpr int columns = 4, width = 400, height = 140;
    const std::vector<Sample> samples = allSamples(false);
    // Two cells for each sample, rounded up to whole rows: 7 samples make 14 cells and 4 rows.
    const int rows = (int(samples.size()) * 2 + columns - 1) / columns;
    Bitmap sheet(columns * width, rows * height);
    for (int cell = 0; cell < int(samples.size()) * 2; ++cell) {
        easel.open(width, height);
        // Even cells taper like a pen, and odd ones keep full pressure like a mouse.
        const Setting setting{{-160, -32, 320, 64}, {0.1f, 0.25f, 0.55f}, {0.9f, 0.4f, 0.15f}, cell % 2 == 0, 30};
        paintSample(easel, samples[cell / 2], setting, [](Brush&) {});
        // The sheet is transparent, so it is laid over white before it is read.
        const RenderTarget paper(width, height, Color::white);
        paper.blit(easel.sheet(), 1);
        // The first row gets the highest y. With 4 rows, cell 5 goes to x = 400 and y = 280.
        sheet.paste(paper.renderTexture->read(), cell % columns * width, (rows - 1 - cell / columns) * height);
    }
    return sheet;
}

}  // namespace mavu::brushes
