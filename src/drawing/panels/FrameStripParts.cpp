/*
 * Once a frame, a picture whose longer side exceeds 128 is halved on the GPU into a copy, which is
 * drawn instead while the same texture stays set. Separately, the strip's layout compares its
 * width with what the tools prefer, and moves the frames' row beside them or back into the layout.
 */
#include "drawing/panels/FrameStripParts.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LayoutGroupBase.h"

namespace mavu {
namespace {

constexpr int reducedSide = 128;
/// Seconds between two copies of a picture that keeps changing.
constexpr double reducePause = 0.25;
/// Only one copy is made in a frame, so that a long strip opens without a jolt.
Global<int64_t> lastReducingFrame;

/// Room for five frames.
constexpr float leastStripWidth = 520;

}  // namespace

Ref<Texture> ReducedImage::mainTexture() const {
    return texture() && texture() == reducedFrom ? Ref<Texture>(reduced) : RawImage::mainTexture();
}

void ReducedImage::onLateFrame() {
    if (!texture() || std::max(texture()->width(), texture()->height()) <= reducedSide) return;
    const bool upToDate = texture()->version() == reducedVersion || Time::realNow() < reducedAt + reducePause;
    // A new source skips the pause. The shared frame stamp is taken only when a copy is due, so
    // images that are up to date never use up the turn.
    if ((texture() == reducedFrom && upToDate) || std::exchange(*lastReducingFrame, Time::frame()) == Time::frame())
        return;
    reduce();
}

void ReducedImage::reduce() {
    // Halving averages all pixels, and a larger step would not.
    Ref<RenderTexture> half;
    // A 1000 by 600 source passes through 500 by 300 and 250 by 150 to 125 by 75. Each step
    // destroys the one before, but not the source, as `half` starts empty.
    for (Ref<Texture> from = texture(); std::max(from->width(), from->height()) > reducedSide; from = half) {
        const auto next = make<RenderTexture>((from->width() + 1) / 2, (from->height() + 1) / 2);
        Graphics::blit(from, next);
        mavu::destroy(std::exchange(half, next));
    }
    mavu::destroy(std::exchange(reduced, half));
    reducedFrom = texture();
    reducedVersion = texture()->version();
    reducedAt = Time::realNow();
}

void ReducedImage::onDestroy() { mavu::destroy(reduced); }

void FrameStripShape::onLateFrame() {
    const auto tools = find<RectTransform>("buttonsA"), frames = find<RectTransform>("frames");
    const float toolsWidth = tools->get<LayoutGroupBase>()->layoutSizes(0).preferred;
    // With tools 300 wide, a view of 900 leaves 600 and fits; one of 800 leaves 500 and does not.
    const bool fits = frames->activeSelf() && rectTransform().size().x - toolsWidth >= leastStripWidth;
    const float beside = fits ? toolsWidth : 0;
    if (beside == std::exchange(toolsBeside, beside)) return;

    const float height = frames->get<LayoutElement>()->preferredHeight();
    frames->get<LayoutElement>()->setIgnoreLayout(beside > 0);
    tools->get<LayoutElement>()->setMinHeight(beside > 0 ? height : -1);
    tools->find("gap")->setActive(beside == 0);
    if (beside == 0) return;
    frames->setAnchors({0, 0}, {1, 0});
    frames->setOffsets({0, 0}, {-beside, height});
}

}  // namespace mavu
