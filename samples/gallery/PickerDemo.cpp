/*
 * Keeps a colour picker, its swatches and an eyedropper in step. The picker holds the current
 * colour, and the handlers only write to it. The colour pairs are read afresh in each late frame,
 * so no handler has to update them.
 */
#include "samples/gallery/PickerDemo.h"

#include "engine/widgets/Graphic.h"
#include "engine/widgets/controls/ColorPicker.h"

namespace mavu {
namespace {

void showPair(const Component& owner, Color before, Color now) {
    // Both owners, the tools and the eyedropper, need the same two children under these paths.
    owner.find<Graphic>("_resetColor/reset")->setColor(before);
    owner.find<Graphic>("_resetColor/select")->setColor(now);
}

}  // namespace

void PickerDemo::onStart() {
    // Remembers the starting colour, which restore() brings back and the tools show as the earlier
    // one.
    _first = get<ColorPicker>()->color();
    dropper->onDeactivated.add(this, &PickerDemo::takeSample);
}

void PickerDemo::onLateFrame() {
    const Color picked = get<ColorPicker>()->color();
    // The tools compare the start with the current colour, the eyedropper the current colour with
    // its last sample.
    showPair(*find("tools"), _first, picked);
    showPair(*dropper, picked, dropper->lastColor());
}

void PickerDemo::takeSwatch(Ref<Component> swatch) {
    get<ColorPicker>()->setColor(swatch->find<Graphic>("icon")->color());
}

void PickerDemo::restore() { get<ColorPicker>()->setColor(_first); }

void PickerDemo::sample() {
    dropper->setActive(true);
    // Sampling starts only once the eyedropper is active; its onDeactivated event later leads to
    // takeSample().
    dropper->setSampling(true);
}

void PickerDemo::takeSample() {
    dropper->setActive(false);
    get<ColorPicker>()->setColor(dropper->lastColor());
}

void PickerDemo::describe(Class<PickerDemo>& c) {
    c.field("dropper", &PickerDemo::dropper);
    c.handler("takeSwatch", &PickerDemo::takeSwatch);
    c.handler("restore", &PickerDemo::restore);
    c.handler("sample", &PickerDemo::sample);
}

}  // namespace mavu
