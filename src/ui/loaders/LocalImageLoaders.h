#pragma once

#include "ui/loaders/ImageLoaderBase.h"

namespace mavu {

/// Loads a built-in resource: a sprite if there is one at the path, else a texture.
class ImageResLoader : public ImageLoaderBase {
public:
    /// Takes a frame.
    bool async = true;

    static void describe(Class<ImageResLoader>& c);

protected:
    Routine loadE(std::string source) override;
    /// Only lets go, since resources are shared.
    void destroyTexture() override;
};

/// Loads a picture file. It is in `vTexture` two frames later; one that cannot be read is logged and leaves none.
class ImageFileLoader : public ImageLoaderBase {
protected:
    Routine loadE(std::string source) override;
};

}  // namespace mavu
