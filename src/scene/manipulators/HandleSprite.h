#pragma once

#include "engine/render/Sprite.h"

namespace mavu {

/// A handle's picture: a glyph on a rimmed disc, which reads against a light model and a dark sky alike.
class HandleSprite : public Sprite {
public:
    Ref<Sprite> glyph;  ///< Only its alpha counts.
    Color fill, rim, ink;

    Ref<Texture> texture() const override;

    static void describe(Class<HandleSprite>& c);

private:
    mutable Ref<Texture2D> picture;
};

}  // namespace mavu
