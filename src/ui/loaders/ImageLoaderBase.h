#pragma once

#include "engine/core/Component.h"

namespace mavu {

class Sprite;
class Texture;

/// Puts the picture at `path` into the raw image, image or renderer of its object.
///
/// It owns what `vTexture` and `vSprite` hold, and frees that when it loads again or is destroyed.
/// To keep a picture beyond that, set both to none.
class ImageLoaderBase : public Component {
public:
    std::string path;
    bool loadOnStart = false;
    Ref<Texture> vTexture;
    Ref<Sprite> vSprite;

    /// Starts `doE`; on the UI root when the loader's own object is inactive.
    void Do();
    /// The load, for callers that wait for it. It ends with the loader or with the next load, whoever runs it.
    Routine doE();

    /// These show a picture and own it.
    void setTexture(const Ref<Texture>& texture);
    void setSprite(const Ref<Sprite>& sprite);
    /// These show one that stays the caller's.
    void setTextureNoDestroy(const Ref<Texture>& texture);
    void setSpriteNoDestroy(const Ref<Sprite>& sprite);

    /// The loader that suits `path` (a downloader for an address, else a resource loader) on `n` or on its child
    /// "icon" or "image", with its path set. None is created: a missing one is logged.
    static Ref<ImageLoaderBase> autoGet(const Ref<SceneNode>& n, const std::string& path);

    static void describe(Class<ImageLoaderBase>& c);

protected:
    virtual Routine loadE(std::string source) = 0;
    virtual void destroyTexture();

    void onStart() override;
    /// Rather than the destruction step, since a loader also works on an object that was never active.
    void release() override;

private:
    Routine _load;
    /// The one made for a texture that stays the caller's.
    Ref<Sprite> _borrowedView;
};

}  // namespace mavu
