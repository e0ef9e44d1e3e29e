#pragma once

#include "engine/render/RenderTexture.h"

namespace mavu {

/// Makes a render texture the active one until the scope ends. Scopes that span frames may end in any order.
class ActiveRenderTexture {
public:
    explicit ActiveRenderTexture(const Ref<RenderTexture>& texture);
    ActiveRenderTexture(const ActiveRenderTexture&) = delete;
    ActiveRenderTexture& operator=(const ActiveRenderTexture&) = delete;
    ~ActiveRenderTexture();

private:
    Ref<RenderTexture> _previous;
};

}  // namespace mavu
