#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/controls/ColorPicker.h"
#include "engine/widgets/events/Handlers.h"

namespace mavu {

/// A bar or a square of the colour picker above it: shows what one channel for each axis can be, and sets them.
class ColorArea : public Image,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPotentialDragHandler,
                  public IDragHandler {
public:
    std::optional<ColorChannel> horizontal, vertical;
    Ref<Graphic> knob;  ///< Is anchored at the picked colour, and takes it.

    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void onDrag(PointerEvent& event) override;

    static void describe(Class<ColorArea>& c);

protected:
    void fillMesh(UiMesh& mesh) override;
    void onLateFrame() override;
    void onDisable() override;

private:
    std::optional<ColorChannel> channelOf(int axis) const { return axis == 0 ? horizontal : vertical; }
    bool shows(ColorChannel channel) const { return horizontal == channel || vertical == channel; }
    /// `base` with the channels of a place, given in 0..1.
    PickedColor pickAt(PickedColor base, Vector2 place) const;
    /// The picked colour as far as it bears on the picture.
    PickedColor backdrop() const;
    void endEdit();

    Ref<ColorPicker> _picker;
    std::optional<int> _pointer;
    Color _drawnFor;
};

}  // namespace mavu
