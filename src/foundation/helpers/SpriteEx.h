#pragma once

#include "engine/core/Component.h"

namespace mavu {

class Sprite;

/// The picture of the first UI image, or else sprite renderer, on or below a node, inactive ones included.
/// A missing one is logged.
struct SpriteEx {
    using Node = const Ref<SceneNode>&;

    static void autoSetSprite(Node c, const Ref<Sprite>& sprite, std::optional<Color> color = {});
    static void autoSetSprite(Node c, std::string_view hierarchy, const Ref<Sprite>& sprite,
                              std::optional<Color> color = {});
    static Ref<Sprite> autoGetSprite(Node c);
};

}  // namespace mavu
