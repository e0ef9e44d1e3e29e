/*
 * Draws a four-cornered band whose corners follow dragged buttons. A drag goes from onDrag() to
 * updatePoint(), which writes the corner into this frame and its inner one, recomputes the centre
 * and marks the vertices dirty for fillMesh(). The mesh and the dragged icons both take their
 * directions from that centre. A second class shows and hides named child frames together with a
 * UI camera.
 */
#include "scene/camera/QmCustomSafeFrame.h"

#include "engine/render/Camera.h"
#include "ui/widgets/drag/DragPositionButton.h"

namespace mavu {

void QmCustomSafeFrame::onCreate() {
    // What the layout holds at creation is what reset() goes back to. The centre is worked out
    // here because fillMesh() needs it even if no corner is ever dragged.
    resetPoints = innerPoints;
    resetPos = rectTransform().anchoredPosition();
    updateCenter();
}

Ref<Texture> QmCustomSafeFrame::mainTexture() const {
    if (_texture) return _texture;
    const Ref<Texture> ofMaterial = Graphic::mainTexture();
    return ofMaterial ? ofMaterial : Ref<Texture>(Texture2D::white());
}

void QmCustomSafeFrame::onDrag(Ref<DragPositionButton> b) {
    const Vector3 p(b->rectTransform().anchoredPosition());
    for (int corner = 0; corner < 4; ++corner)
        if (b->name() == toText(corner)) updatePoint(p, corner);
    // updatePoint() has moved _center by now, so the icon points away from the new centre.
    b->transform()->child(0)->setLocalPosition((p - _center).normalized() * buttonOffset);
    b->transform()->parent()->child(0)->get<RectTransform>()->setAnchoredPosition(_center.xy());
}

void QmCustomSafeFrame::updatePoint(Vector3 inPoint, int index) {
    // Just one level is followed: the inner frame's own innerSafeFrame is not visited. An index
    // outside 0 to 3 makes at() throw.
    for (const Ref<QmCustomSafeFrame>& frame : {Ref(this), innerSafeFrame}) {
        if (!frame) continue;
        frame->innerPoints.at(index) = inPoint;
        frame->updateCenter();
        frame->setVerticesDirty();
    }
}

void QmCustomSafeFrame::updateCenter() {
    _center = (innerPoints[0] + innerPoints[1] + innerPoints[2] + innerPoints[3]) / 4;
}

void QmCustomSafeFrame::reset() {
    rectTransform().setAnchoredPosition(resetPos);
    for (int corner = 0; corner < 4; ++corner) {
        updatePoint(resetPoints[corner], corner);
        const auto button = find<RectTransform>(concat("buttons/", corner));
        button->setAnchoredPosition(resetPoints[corner].xy());
        button->find<RectTransform>("icon")->setAnchoredPosition(resetPoints[corner].xy() * 0.25f);
    }
}

void QmCustomSafeFrame::fillMesh(UiMesh& mesh) {
    // Vertices 0 to 3 form the outer ring and 4 to 7 the inner one, each pushed away from the
    // centre. With centre (0, 0), corner (300, 400) and size 1600 the direction is (0.6, 0.8), so
    // the outer vertex is (1260, 1680); an innerSize of 0 leaves the inner one on the corner.
    for (const auto& [out, inset] : {std::pair(size, 0.f), std::pair(innerSize, scale)}) {
        const Vector2 uvs[]{{inset, inset}, {inset, 1 - inset}, {1 - inset, 1 - inset}, {1 - inset, inset}};
        for (int i = 0; i < 4; ++i)
            mesh.addVertex((innerPoints[i] + (innerPoints[i] - _center).normalized() * out).xy(), color(), uvs[i]);
    }
    // Two triangles for each side join outer corner i to inner corner i + 4. None lies within the
    // inner ring, so the middle stays open.
    mesh.indices = {0, 1, 5, 0, 5, 4, 1, 6, 5, 1, 2, 6, 2, 7, 6, 2, 3, 7, 3, 4, 7, 3, 0, 4};
}

void QmCustomSafeFrame::describe(Class<QmCustomSafeFrame>& c) {
    c.base<Graphic>();
    c.field("texture", &QmCustomSafeFrame::texture, &QmCustomSafeFrame::setTexture);
    c.field("scale", &QmCustomSafeFrame::scale);
    c.field("size", &QmCustomSafeFrame::size);
    c.field("innerSize", &QmCustomSafeFrame::innerSize);
    c.field("buttonOffset", &QmCustomSafeFrame::buttonOffset);
    c.field("innerPoints", &QmCustomSafeFrame::innerPoints);
    c.field("innerSafeFrame", &QmCustomSafeFrame::innerSafeFrame);
    c.handler("onBeginDrag", &QmCustomSafeFrame::onBeginDrag);
    c.handler("onDrag", &QmCustomSafeFrame::onDrag);
    c.handler("onEndDrag", &QmCustomSafeFrame::onEndDrag);
}

void QmSafeFrame_bk::onCreate() {
    registerSingleton();
    setActive(false);
    uiCamera()->setActive(false);
}

Ref<Camera> QmSafeFrame_bk::uiCamera() const { return transform()->parent()->parent()->find<Camera>("camera"); }

void QmSafeFrame_bk::show(const std::string& s_name, bool v) {
    const Ref<Transform> frame = find(s_name);
    // An unknown name returns before anything is switched, so the camera and curSafeframe keep
    // their state.
    if (FAILED_IF(frame == null, s_name)) return;
    setActive(v);
    uiCamera()->setActive(v);
    frame->setActive(v);
    curSafeframe = v ? frame->object() : nullptr;
}

}  // namespace mavu
