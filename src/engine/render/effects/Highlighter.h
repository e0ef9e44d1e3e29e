#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <functional>

namespace mavu {

class Renderer;

/// While enabled, the main camera draws one outline around the renderers at and below its object.
class Highlighter : public Component {
public:
    static void describe(Class<Highlighter>& c);

    /// Says which renderers take part, for all highlighters. Without a filter every one does.
    static void setRendererFilter(std::function<bool(Renderer&)> filter);
    static bool accepts(Renderer& renderer);

    Color color{1, 0.624f, 0.263f, 1};
    float width = 2;  ///< pixels in a picture 720 high

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace mavu
