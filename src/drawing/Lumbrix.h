#pragma once

// The classes of the painting kit that screens use, under their short names. Include this to declare them.

namespace mavu::Lumbrix {
namespace Canvas::Configs {
class CanvasConfig;
}
namespace Controllers {
class Brushs;
class CanvasController;
class ScreenCameraController;
class SymmetryController;
}  // namespace Controllers
namespace Tools {
class Brush;
class BrushContext;
class IFilter;
struct Point;
namespace Filters {
class MoveToRandomOffset;
class RenderSwatch;
namespace Interpolators {
class SplineInterpolator;
}
namespace PropertyBinders {
class BindRotation;
}
}  // namespace Filters
}  // namespace Tools
}  // namespace mavu::Lumbrix

namespace mavu {
class QmPaintUndoManager;
using Lumbrix::Canvas::Configs::CanvasConfig;
using Lumbrix::Controllers::Brushs;
using Lumbrix::Controllers::CanvasController;
using Lumbrix::Controllers::ScreenCameraController;
using Lumbrix::Controllers::SymmetryController;
using Lumbrix::Tools::Brush;
using Lumbrix::Tools::BrushContext;
using Lumbrix::Tools::Filters::MoveToRandomOffset;
using Lumbrix::Tools::Filters::RenderSwatch;
using Lumbrix::Tools::Filters::Interpolators::SplineInterpolator;
using Lumbrix::Tools::Filters::PropertyBinders::BindRotation;
}  // namespace mavu
