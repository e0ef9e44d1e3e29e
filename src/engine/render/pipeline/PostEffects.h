#pragma once

#include "engine/render/pipeline/Painter.h"

namespace mavu {

class Bloom;
class Blur;

void addBloom(RenderTexture& picture, const Bloom& bloom);
void defocus(RenderTexture& picture, const Blur& effect);

/// The flares of the lights that a view sees.
class Flares {
public:
    explicit Flares(const View& view);

    bool empty() const { return glints_.empty(); }
    void fingerprint(Fingerprint& print) const;
    /// `picture` shows that share of the view.
    void draw(RenderTexture& picture, Rect share = {0, 0, 1, 1}) const;

private:
    struct Glint {
        Ref<Texture> texture;
        Rect area;  ///< in fractions of the view
        Color color;
    };

    std::vector<Glint> glints_;
};

}  // namespace mavu
