#pragma once

#include "ui/panels/TBasePanelSingleton.h"

namespace mavu {

class UIMultiTouchInput;

/// Puts a picture behind the scene, and lets gestures move, scale and turn it. The picture is the camera's.
class QmBackgroundImagePanel : public TBasePanelSingleton<QmBackgroundImagePanel> {
public:
    float texureScale = 0.05f;  ///< Scene units for a pixel of the picture.
    float moveScale = 0.1f;     ///< Scene units for a pixel of the screen.
    float sizeScale = 0.0025f;  ///< Growth for a pixel of pinch.

    void onViewLoadComplete();
    void onPanelVisible(bool v);
    Routine on_load();
    void on_clear();
    void on_reset();
    void onOneTouchMove();
    void onTwoTouchMove();

    static void describe(Class<QmBackgroundImagePanel>& c);

private:
    /// Placing and removing need a picture.
    void showButtons() const;

    /// The plane's scale for the picture as it is; one without a picture.
    Vector3 naturalScale() const;
    void shift(Vector2 pixels) const;
    void ignoreGesture() {}

    Ref<UIMultiTouchInput> multiTouchInput;
    /// Where the scene puts the plane.
    Vector3 localPosition, localEulerAngles;
};

}  // namespace mavu
