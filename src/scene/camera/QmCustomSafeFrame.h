#pragma once

#include "engine/widgets/Graphic.h"
#include "foundation/TSingleton.h"

namespace mavu {

class DragPositionButton;

/// A band around four corners, which the buttons "buttons/0" to "buttons/3" drag.
class QmCustomSafeFrame : public Graphic {
public:
    using Corners = std::array<Vector3, 4>;

    float scale = 0.25f;  ///< How far inside the texture the band's inner edge lies.
    /// How far out from the corners its outer and inner edges lie.
    float size = 1600, innerSize = 0;
    float buttonOffset = 1;
    Corners innerPoints;
    Ref<QmCustomSafeFrame> innerSafeFrame;  ///< It gets the same corners.

    Ref<Texture> mainTexture() const override;
    Ref<Texture> texture() const { return _texture; }
    void setTexture(Ref<Texture> value) { change(_texture, value); }
    Vector3 center() const { return _center; }

    void onBeginDrag() {}
    void onEndDrag() {}
    void onDrag(Ref<DragPositionButton> b);
    void updatePoint(Vector3 inPoint, int index);
    void updateCenter();
    void reset();

    static void describe(Class<QmCustomSafeFrame>& c);

protected:
    void onCreate() override;
    void fillMesh(UiMesh& mesh) override;

    Corners resetPoints;
    Vector2 resetPos;

private:
    Ref<Texture> _texture;
    Vector3 _center;
};

/// The older safe frame, drawn as UI: one child for each shape. No screen opens it.
class QmSafeFrame_bk : public TSingleton<QmSafeFrame_bk> {
public:
    Ref<SceneObject> curSafeframe;

    Ref<Camera> uiCamera() const;
    void show(const std::string& s_name, bool v);
    void resetCustomSafeframe() { find<QmCustomSafeFrame>("custom")->reset(); }

protected:
    void onCreate() override;
};

}  // namespace mavu
