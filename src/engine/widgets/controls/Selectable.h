#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/events/Handlers.h"

namespace mavu {

/// What a control's graphic is multiplied by in each state. A channel above 1 brightens.
struct ControlTints {
    Color normal = Color::white;
    Color highlighted = Color::white;
    Color pressed{0.8f, 0.8f, 0.8f};
    Color disabled = Color::white;

    static void describe(Class<ControlTints>& c);
};

/// A control: it can be switched off, takes the selection when pressed, and shows its state.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler {
public:
    Ref<Graphic> targetGraphic;  ///< Takes the tints; the object's own graphic unless set.
    ControlTints tints;
    float disabledAlpha = 1;  ///< Of the whole control while it is not interactable.

    bool interactable() const { return _interactable; }
    void setInteractable(bool value);
    /// Enabled and interactable, also by the canvas groups above.
    bool usable() const;

    void onPointerEnter(PointerEvent& event) override;
    void onPointerExit(PointerEvent& event) override;
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onSelect() override {}

    static void describe(Class<Selectable>& c);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

    /// Stock controls act on the left button, or a finger, only.
    bool accepts(const PointerEvent& event) const;

private:
    Color wantedTint() const;
    void beginFade();
    void showDisabledAlpha();

    bool _interactable = true;
    std::optional<bool> _shownInteractable;
    bool _hovered = false, _pressed = false;
    Color _fadeFrom;
    float _fadeLeft = 0;
};

}  // namespace mavu
