/*
 * Makes the painting components, the brush filters and the loaders for filter and brush resources
 * known to the engine. registerPaintingEngine is the one entry point, and it calls the filter part
 * between the components and the brush loader.
 */
#include "drawing/engine/Register.h"

#include "drawing/engine/Brushs.h"
#include "drawing/engine/CanvasController.h"
#include "drawing/engine/PaperBar.h"
#include "drawing/engine/QmPaintUndoManager.h"
#include "drawing/engine/QmPressureInput.h"
#include "drawing/engine/ScreenCameraController.h"
#include "drawing/engine/SymmetryController.h"
#include "drawing/engine/filters/InputFilters.h"
#include "drawing/engine/filters/Placeholders.h"
#include "drawing/engine/filters/PropertyBinders.h"
#include "drawing/engine/filters/Randomizers.h"
#include "drawing/engine/filters/RenderSwatch.h"
#include "drawing/engine/filters/SplineInterpolator.h"
#include "engine/core/Resources.h"

namespace mavu {
namespace {

// The using directives stay inside this function, so the short filter names from five nested
// namespaces can be listed without spreading into the rest of the file.
void registerFilters() {
    using namespace Lumbrix::Tools::Filter;
    using namespace Lumbrix::Tools::Filters;
    using namespace Interpolators;
    using namespace PropertyBinders;
    using namespace Randomizers;
    // A new filter class needs a place in one of these lists to be registered here; their grouping
    // has no effect on the loader below.
    registerClasses<LastInputPoint, FloodFillFilter, CameraControllFilter, SplineInterpolator, RenderSwatch>();
    registerClasses<AlignAlongPath, BindScaleFromDistanceFromPreviousPoint, BindColorFromPressure, SetFixedAlpha,
                    BindAlphaFromVelocity, BindScaleFromVelocity, BindColorFromLineConfig, BindScaleFromLineConfig,
                    BindRotation>();
    registerClasses<RandomColor, RandomRotation, RandomScale, JitterScale, JitterPosition, MoveToRandomOffset>();
    registerClasses<IgnorePositionsCloseThanSpacing, RemoveAppliedPointsExceptLast, DrawFirstPoint,
                    BindBlurFromVelocity, BindHueOffsetFromVelocity, RandomHue, RandomClippingMaskOnBegining,
                    SetLastPointReadyToApply, SetReadyAllPointsExceptLast, LinearInterpolator>();
    // Filters are requested by the interface IFilter, but the loader works from the class
    // description of FilterWithNextNode.
    Resources::setLoader<Lumbrix::Tools::IFilter>(
        Resources::describedLoader(classOf<Lumbrix::Tools::FilterWithNextNode>()));
}

}  // namespace

void registerPaintingEngine() {
    registerClasses<CanvasController, ScreenCameraController, SymmetryController, QmPaintUndoManager, QmPressureInput,
                    Brushs, PaperBar>();
    registerFilters();
    // Brush takes the default loader, unlike the filters, which are given one explicitly.
    Resources::setLoader<Brush>();
}

}  // namespace mavu
