#pragma once

#include <functional>
#include <span>

#include "drawing/engine/BrushContext.h"
#include "engine/input/Touch.h"
#include "engine/render/RenderTexture.h"

namespace mavu::brushes {

/// The paper and the brushes with no screen round them, in an engine that is running.
class Easel {
public:
    /// Loads both and sets the brushes up.
    Easel();

    /// Begins a transparent sheet.
    void open(int width, int height);
    const Ref<RenderTexture>& sheet() const { return _sheet; }

    /// Makes the brush of that name the current one, with its default settings.
    static Ref<Brush> take(std::string_view name, Color color = Color::black);
    /// Runs a stroke through the current brush, a frame for each point. Positions are pixels from the centre.
    void paint(std::span<const PointerSample> points);

private:
    Ref<RenderTexture> _sheet;
    BrushContext context;
};

/// `count` points of a path, whose parameter runs from 0 to 1.
std::vector<PointerSample> along(int count, const std::function<PointerSample(float)>& path);

}  // namespace mavu::brushes
