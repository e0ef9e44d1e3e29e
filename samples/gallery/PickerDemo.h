#pragma once

#include "engine/widgets/controls/Eyedropper.h"

namespace mavu {

/// Connects swatches, the colour pair and an eyedropper to the colour picker beside it.
class PickerDemo : public Component {
public:
    Ref<Eyedropper> dropper;

    static void describe(Class<PickerDemo>& c);

protected:
    void onStart() override;
    void onLateFrame() override;

private:
    void takeSwatch(Ref<Component> swatch);
    void restore();
    void sample();
    void takeSample();

    Color _first;
};

}  // namespace mavu
