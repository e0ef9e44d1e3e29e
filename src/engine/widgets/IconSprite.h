#pragma once

#include "engine/render/Sprite.h"

namespace mavu {

class Icon;

/// An icon as a sprite. An image draws it sharp at any size; anything else gets a white picture of 128 pixels.
/// In scene data, wherever a sprite goes: "icon:undo".
class IconSprite : public Sprite {
public:
    /// The same sprite for the same name; none for an empty one.
    static Ref<Sprite> named(const std::string& name);

    explicit IconSprite(const Icon& icon) : _icon(icon) {}
    const Icon& icon() const { return _icon; }
    Ref<Texture> texture() const override;

private:
    const Icon& _icon;
    mutable Ref<Texture2D> _picture;
};

}  // namespace mavu
