#pragma once

#include "engine/widgets/events/Handlers.h"
#include "foundation/TSingleton.h"

namespace mavu {

class QmBaseObject;

/// What the move, rotate and scale gizmos share: `TSingleton<QmScaleCtrl, Gizmo>`. All three are children of one
/// root, which they keep at one size on screen while they are shown; a drag of one of their handles is one undo entry.
class Gizmo : public SingletonBase {
public:
    Color xColor, yColor, zColor, xyzColor;
    Color sColor;  ///< Of the handle that was pressed last.
    float scale;   ///< Units, degrees or scale for each pixel dragged.

    /// The selection, if it is a whole object.
    Ref<QmBaseObject> selectObject() const;
    Vector3 getScale() const;
    void resetColor();

    void onBeginDrag(PointerEvent& event);
    void onEndDrag(PointerEvent& event);
    void addUndo();
    void addRedo();
    /// Clears what this gizmo changes of the selection, as one undo entry.
    void reset();

    static void describe(Class<Gizmo>& c);

protected:
    Gizmo(std::string undoTag, float scale) : scale(scale), undoTag(std::move(undoTag)) {}

    void onEnable() override { startRoutine(showE()); }
    void onDisable() override { stopAllRoutines(); }

    /// The selection, if a drag may change it.
    virtual Ref<QmBaseObject> dragged() const { return selectObject(); }
    /// An action that gives the item back what it has now.
    virtual std::function<void()> snapshot(Ref<QmBaseObject> item) = 0;
    virtual void clear(QmBaseObject& item) = 0;

    Ref<Transform> root() const { return transform()->parent(); }
    /// Puts the root on the selection, which need not be what an undo has just changed.
    void followSelection();
    Color colorOf(std::string_view handleName) const;
    /// How far an axis drag has just gone, times `scale`: positive in the direction in which it began.
    float axisAmount(const PointerEvent& event);

    /// `snapshot` and `clear` for a gizmo that changes one local value of the item's node, and then follows it.
    template <class V>
    std::function<void()> snapshotOf(Ref<Transform> node, V (Transform::*get)() const, void (Transform::*set)(V)) {
        return [self = Ref(this), node, set, value = (*node.*get)()] {
            if (node) (*node.*set)(value);
            self->followSelection();
        };
    }
    template <class V>
    void clearOf(Transform& node, void (Transform::*set)(V)) {
        (node.*set)(V{});
        followSelection();
    }

private:
    Routine showE();
    /// An arrow that points at the camera would take the presses that are meant for the middle.
    void keepHubInFront();

    std::string undoTag;
    Vector2 lastPos, beginDir;
    Ref<QmBaseObject> held;  ///< During a drag.
};

/// An arrow, ring or cube of a gizmo, which takes the pointer for it.
class GizmoHandle : public Component,
                    public IPointerDownHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
public:
    Color color;

    void resetColor() { paint(color); }
    void onPointerDown(PointerEvent& event) override;
    void onBeginDrag(PointerEvent& event) override { gizmo().onBeginDrag(event); }
    void onEndDrag(PointerEvent& event) override { gizmo().onEndDrag(event); }

protected:
    virtual Gizmo& gizmo() const = 0;
    virtual void paint(Color with);
};

/// A handle of the gizmo `T`.
template <class T>
class GizmoHandleOf : public GizmoHandle {
public:
    Ref<T> parent;

private:
    Gizmo& gizmo() const override { return *parent; }
};

}  // namespace mavu
