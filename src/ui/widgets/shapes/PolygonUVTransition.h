#pragma once

#include "engine/widgets/events/Handlers.h"

namespace mavu {

class Polygon;

/// Shows the state of the control beside it by the scale of its polygon's texture.
class PolygonUVTransition : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerEnterHandler,
                            public IPointerExitHandler,
                            public ISelectHandler,
                            public IDeselectHandler {
public:
    float fadeDuration = 0.5f;
    float normal = 1, highlighted = 2, pressed = -2, disabled = 0, hide = -5;
    bool hasSelection = false;
    Ref<Polygon> polygon;  ///< The object's own unless set.

    Routine play(float to);
    /// Hiding ends with the object inactive and this component disabled.
    void show(bool v);
    void _show() { show(!enabled()); }

    void onPointerDown(PointerEvent&) override { goTo(pressed); }
    void onPointerUp(PointerEvent&) override { goTo(highlighted); }
    void onPointerEnter(PointerEvent&) override { goTo(highlighted); }
    void onPointerExit(PointerEvent&) override { goTo(hasSelection ? highlighted : normal); }
    void onSelect() override { hasSelection = true; }
    void onDeselect() override;

    static void describe(Class<PolygonUVTransition>& c);

protected:
    void onEnable() override;

private:
    Routine hideE();
    void goTo(float scale);
    bool interactable() const;
    void setInteractable(bool value);
};

/// Swings the texture scale of the polygon beside it back and forth.
class Example_Polygon_UVTween : public Component {
public:
    float begin = -2, end = 2;

    static void describe(Class<Example_Polygon_UVTween>& c);

protected:
    void onStart() override { startRoutine(swingE()); }

private:
    Routine swingE();
};

}  // namespace mavu
