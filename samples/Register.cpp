#include "samples/Register.h"

#include "samples/Turntable.h"
#include "samples/gallery/Gallery.h"
#include "samples/gallery/NumberedRows.h"
#include "samples/gallery/PanelDemo.h"
#include "samples/gallery/PickerDemo.h"

namespace mavu {

void registerSamples() {
    // One line for each sample.
    registerClasses<Turntable>();
    registerClasses<Gallery, NumberedRows, PickerDemo>();
    registerClasses<PanelDemo, DemoPanel, DemoApp>();
}

}  // namespace mavu
