#pragma once

#include <map>
#include <optional>

#include "engine/widgets/events/Handlers.h"

namespace mavu {

/// Turns the mouse and the fingers into events for what the ray casters find under them, and holds the selection.
///
/// While it is disabled nothing is dispatched. A press whose release it missed meanwhile gets its up and its end of
/// drag, but no click, in the first frame in which it is enabled again.
class EventSystem : public Component {
public:
    /// The first enabled one; while none is, the one that last was.
    static Ref<EventSystem> current();
    /// Handles this frame's input.
    static void process();

    float dragThreshold = 10;  ///< Pixels.

    /// The control that has the focus. An inactive object is never selected.
    Ref<SceneObject> selected() const { return _selected && _selected->active() ? _selected : nullptr; }
    void select(Ref<SceneObject> object);

    /// Whether a graphic is under any finger of this frame or, when there is none, under the mouse.
    bool isPointerOverUi() const;
    /// Everything under a screen point: UI front to back, then the scene nearest first. Works while disabled too.
    std::vector<RaycastResult> raycastAll(Vector2 position) const;
    /// For a pointer (a finger's id, or -1 - button for the mouse) that was pressed in this frame: whether the press
    /// landed on anything, as it was found before any handler ran. A click in the same frame may since have hidden
    /// what it landed on, so that a new cast would find nothing there. None for a pointer not pressed in this frame.
    std::optional<bool> pressLanded(int pointerId) const;

    /// The object itself or its nearest ancestor that has an enabled `Handler`.
    template <class Handler>
    static Ref<SceneObject> handlerOf(const Ref<SceneObject>& object) {
        for (Ref<Transform> at = object ? object->transform() : nullptr; at; at = at->parent())
            for (auto& handler : at->getAll<Handler>())
                if (handler.template as<Component>()->activeAndEnabled()) return at->object();
        return nullptr;
    }
    /// Calls every enabled `Handler` of the object, also of an inactive one, each behind a callback boundary.
    template <class Handler, class... Event>
    static void deliver(const Ref<SceneObject>& object, void (Handler::*method)(Event&...), Event&... event) {
        if (!object) return;
        for (auto& handler : object->getAll<Handler>())
            if (auto component = handler.template as<Component>(); component && component->enabled())
                guarded([&] { ((*handler).*method)(event...); }, component.get());
    }

    static void describe(Class<EventSystem>& c);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Pointer {
        PointerEvent event;
        bool pressed = false;
        bool released = false;  ///< Its release is known, and not yet wholly delivered.
        Ref<SceneObject> clickTarget;
        double pressTime = -1;
        int64_t pressFrame = -1;
        bool pressLanded = false;
        std::vector<Ref<SceneObject>> hovered;  ///< The hit object and its ancestors.
    };

    void finishMissedReleases();
    void processTouches();
    void processMouse();
    void aim(Pointer& pointer) const;
    void hover(Pointer& pointer, const Ref<SceneObject>& target);
    void press(Pointer& pointer);
    void drag(Pointer& pointer);
    void lift(Pointer& pointer, bool mayClick);
    void scroll(PointerEvent& event);

    std::map<int, Pointer> _pointers;
    Ref<SceneObject> _selected;
};

}  // namespace mavu
