#pragma once

#include "engine/render/RenderTexture.h"

namespace mavu {

/// Keeps the pixels of a part of a render texture, so that what is drawn there next can be taken back exactly.
class TexturePatch {
public:
    /// `area` is in texels and may reach beyond the texture. What was kept before is put back first.
    void keep(const Ref<RenderTexture>& texture, Rect area);
    /// Does nothing when nothing is kept.
    void putBack();
    /// The same, and frees its own texture.
    void finish();

private:
    Ref<RenderTexture> texture_, kept_;
    Rect area_;
};

}  // namespace mavu
