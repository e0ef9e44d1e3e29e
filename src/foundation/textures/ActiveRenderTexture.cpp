#include "foundation/textures/ActiveRenderTexture.h"

#include "engine/core/Global.h"

namespace mavu {
namespace {

/// Oldest first.
Global<std::vector<ActiveRenderTexture*>> openScopes;

}  // namespace

ActiveRenderTexture::ActiveRenderTexture(const Ref<RenderTexture>& texture) : _previous(RenderTexture::active()) {
    openScopes->push_back(this);
    RenderTexture::setActive(texture);
}

ActiveRenderTexture::~ActiveRenderTexture() {
    const auto self = std::ranges::find(*openScopes, this);
    if (openScopes->end() - self > 1)
        self[1]->_previous = _previous;
    else
        RenderTexture::setActive(_previous);
    std::erase(*openScopes, this);
}

}  // namespace mavu
