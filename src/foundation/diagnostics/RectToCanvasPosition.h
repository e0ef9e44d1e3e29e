#pragma once

#include "engine/core/Component.h"

namespace mavu {

class Camera;
class RectTransform;

/// Tells where on the screen a UI rectangle lies.
class RectToCanvasPosition : public Component {
public:
    /// None for a canvas that lies on the screen itself.
    Ref<Camera> UICamera;
    Ref<RectTransform> rt;

    /// Bottom left, top left, top right, bottom right, with z = 0.
    std::array<Vector3, 4> GetScreenRect(const Ref<RectTransform>& rectTransform) const;
    /// Whether `rt` has moved since this component's last frame step; true before the first.
    bool hasChanged() const;

    static void describe(Class<RectToCanvasPosition>& c);

protected:
    void onCreate() override;
    void onFrame() override;

private:
    std::optional<uint64_t> _seenVersion;
};

}  // namespace mavu
