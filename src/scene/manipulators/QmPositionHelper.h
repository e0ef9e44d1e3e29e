#pragma once

#include "scene/manipulators/QmBaseHelper.h"

namespace mavu {

/// Keeps its target under the pointer, in the plane that faces the camera.
class QmPositionHelper : public QmBaseHelper, public IDragHandler {
public:
    Ref<Sprite> positionIcon, positionIcon_on;

    void init() override;
    void onDrag(PointerEvent& event) override;
    void addUndo() override;
    void addRedo() override;
    void selectState() override { showIcon("icon", positionIcon_on); }
    void unselectState() override { showIcon("icon", positionIcon); }
    void reset() override;

    static void describe(Class<QmPositionHelper>& c);

protected:
    void onStart() override;

private:
    /// Puts the target back to where it is now.
    std::function<void()> snapshot() const;

    Vector3 originalLocalPosition;
};

}  // namespace mavu
