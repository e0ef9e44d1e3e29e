/*
 * Hands the layout, control, scrolling and colour classes to registerClasses in four groups, and
 * attaches Layout::flush to the layout stage of the world.
 */
#include "engine/widgets/controls/Register.h"

#include "engine/core/World.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ColorArea.h"
#include "engine/widgets/controls/ColorLabel.h"
#include "engine/widgets/controls/Eyedropper.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/LogViewer.h"
#include "engine/widgets/controls/OverlayButtons.h"
#include "engine/widgets/controls/ScrollBar.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/controls/Wire.h"
#include "engine/widgets/layout/BoxLayoutGroup.h"
#include "engine/widgets/layout/ContentSizeFitter.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "engine/widgets/layout/LayoutElement.h"

namespace mavu {

void registerControls() {
    registerClasses<LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter>();
    // Selectable stands ahead of InputField here and of ScrollBar in the next group, which both
    // name it as their base in describe(). The parts that work together, such as InputField and
    // its TextCursor, are registered side by side.
    registerClasses<Selectable, Button, Toggle, ToggleGroup, Slider, InputField, TextCursor, Wire>();
    registerClasses<ScrollView, ScrollBar, VirtualList, ListCell>();
    registerClasses<ColorPicker, ColorArea, ColorLabel, ColorField, Eyedropper, LogViewer, OverlayButtons>();
    World::on(Stage::Layout, Layout::flush);
}

}  // namespace mavu
