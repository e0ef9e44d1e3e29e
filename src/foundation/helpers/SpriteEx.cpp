/*
 * Reads and writes the sprite of whichever picture component a node has. Each call passes a
 * generic lambda to `withPicture`, which must compile for both `Image` and `SpriteRenderer`.
 */
#include "foundation/helpers/SpriteEx.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "foundation/helpers/PartSearch.h"

namespace mavu {
namespace {

template <class Use>
void withPicture(SpriteEx::Node c, Use use) {
    failedIf(!detail::withEither<Image, SpriteRenderer>(c, use), "can not find sprite component!");
}

}  // namespace

void SpriteEx::autoSetSprite(Node c, const Ref<Sprite>& sprite, std::optional<Color> color) {
    const auto show = [&](auto& picture) {
        picture.setSprite(sprite);
        if (color) picture.setColor(*color);
    };
    // A handle that is itself a sprite renderer is written directly, before the search that would
    // put an image first.
    if (const Ref<SpriteRenderer> renderer = c.as<SpriteRenderer>())
        show(*renderer);
    else
        withPicture(c, show);
}

void SpriteEx::autoSetSprite(Node c, std::string_view hierarchy, const Ref<Sprite>& sprite,
                             std::optional<Color> color) {
    if (Node part = detail::partAt(c, hierarchy)) autoSetSprite(part, sprite, color);
}

Ref<Sprite> SpriteEx::autoGetSprite(Node c) {
    // Stays null when no picture is found, which `withPicture` logs.
    Ref<Sprite> sprite;
    withPicture(c, [&](auto& picture) { sprite = picture.sprite(); });
    return sprite;
}

}  // namespace mavu
