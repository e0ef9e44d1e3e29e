/*
 * Gathers the registrations of the samples' components in one call, which main hands to the
 * application as its prepare step so that scene files can name these classes.
 */
#include "samples/Register.h"

#include "samples/Turntable.h"
#include "samples/gallery/Gallery.h"
#include "samples/gallery/NumberedRows.h"
#include "samples/gallery/PanelDemo.h"
#include "samples/gallery/PickerDemo.h"
#include "samples/gallery/WidgetDemos.h"
#include "samples/pictures/PictureDemo.h"
#include "samples/tween/TweenSamples.h"

namespace mavu {

void registerSamples() {
    // One line for each sample.
    registerClasses<Turntable>();
    registerTweenSamples();
    registerClasses<PictureDemo>();
    registerWidgetDemos();
    registerClasses<Gallery, NumberedRows, PickerDemo>();
    registerClasses<PanelDemo, DemoPanel, DemoApp>();
}

}  // namespace mavu
