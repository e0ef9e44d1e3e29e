#pragma once

#include "engine/widgets/RawImage.h"

namespace mavu {

class RenderTexture;

/// Shows a large, living picture small. It goes through a reduced copy, or thin lines would fall between its pixels.
class ReducedImage : public RawImage {
public:
    Ref<Texture> mainTexture() const override;

protected:
    void onLateFrame() override;
    void onDestroy() override;

private:
    void reduce();

    Ref<RenderTexture> reduced;
    Ref<Texture> reducedFrom;
    uint64_t reducedVersion = 0;
    double reducedAt = 0;
};

/// On an editor's "view": puts the frames beside the tools where there is room for that, and above them elsewhere.
class FrameStripShape : public UiComponent {
protected:
    void onLateFrame() override;

private:
    /// How much of the frames' row the tools take; 0 when they have a row of their own.
    float toolsBeside = 0;
};

}  // namespace mavu
