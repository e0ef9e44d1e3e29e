#pragma once

#include "engine/widgets/events/Handlers.h"
#include "scene/manipulators/CtrlType.h"
#include "scene/manipulators/IUpdateByCamera.h"

namespace mavu {

class LineRenderer;
class Sprite;

/// A handle on a model: an icon that faces the camera, with a label and a guide line. Tapping selects it; a drag is
/// one undo entry and ends in an auto-save.
class QmBaseHelper : public Component,
                     public IBeginDragHandler,
                     public IEndDragHandler,
                     public IPointerClickHandler,
                     public IUpdateByCamera {
public:
    /// Seconds of the pop-in.
    static constexpr float time = 0.35f;

    CtrlType ctrlType = CtrlType::Auto;  ///< The mode in which it shows.
    Ref<Transform> target;               ///< What it moves or turns.
    Ref<Transform> lineTarget;           ///< The far end of the guide line.

    /// Called once by its owner. Leaves it hidden.
    virtual void init();
    virtual void autoFindTarget();
    void onBeginDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;
    virtual void addUndo();
    virtual void addRedo();
    virtual void selectState() = 0;
    virtual void unselectState() = 0;
    /// Back to where the target was when the handle was first shown, as one undo entry.
    virtual void reset() = 0;
    void onUpdateByCamera() override;
    /// Null removes the line.
    virtual void initLine(Ref<Transform> t);
    /// For every handle below the node, hidden ones too.
    static void initLines(const SceneNode& node, const Ref<Transform>& t);
    void onPointerClick(PointerEvent& event) final;

    void rename();
    void showText(bool v);
    void onFace2Camera();
    void onSize2Camera();
    void updateLine();

    /// The local scale at which a handle there has its usual size on screen.
    static Vector3 getSize(const Ref<Transform>& t);
    float getLineSize() const;

    static void describe(Class<QmBaseHelper>& c);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    /// The solver moves the line's far end after a drag has moved the handle.
    void onLateFrame() override { updateLine(); }

    static void styleLine(LineRenderer& line);
    /// Nothing happens without such a child.
    void showIcon(std::string_view path, const Ref<Sprite>& sprite);
    /// Logs when the target is gone.
    bool lacksTarget() const;

    bool isDrag = false;

private:
    Routine showE();
    std::string labelKey() const;
    void showLabel();
    /// 0 to 1 of its usual size.
    void grow(float fraction);

    std::string label;  ///< Untranslated.
};

}  // namespace mavu
