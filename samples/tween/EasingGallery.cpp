#include "engine/render/Renderer.h"
#include "engine/widgets/text/TextMesh.h"
#include "foundation/helpers/TransformEx.h"
#include "samples/tween/TweenSamples.h"
#include "tween/Tweens.h"

namespace mavu {
namespace {

/// The families stand in columns of four, in two bands; the odd ones fill the lower right corner.
Vector3 placeOf(int easing) {
    auto at = [](int column, float y) { return Vector3(2.5f * float(column), y, 0); };
    if (easing >= 30) return at((easing - 30) / 4, 3.75f - 1.25f * float((easing - 30) % 4));
    if (easing >= 6) return at((easing - 6) / 4, 9 - 1.25f * float((easing - 6) % 4));
    if (easing == 5) return at(5, -0.25f);
    return at(5 + (easing - 1) / 2, 3.75f - 2.25f * float((easing - 1) % 2));
}

/// A marker that runs along the curve of one easing and back. The first one makes all the others.
class EquationsExample : public Component {
public:
    Equations::Enum equations = Equations::Enum::linear;

    static void describe(Class<EquationsExample>& c) {
        c.field("equations", &EquationsExample::equations);
        c.property("x", &EquationsExample::_x, &EquationsExample::setX);
    }

protected:
    void onStart() override {
        if (!std::exchange(*isNew, true)) newOtherEquations();
        setName(enumName(equations));
        showName();

        trans = find("tween");
        tween = Tween(trans, 1, 1, -1, true).Equation(equations, true);
        tween.Obj(this, "x").to(1).transform().localPosition().y().fromTo(-0.5f, 0.5f).ShowOnStart().play();
    }

private:
    void showName() {
        Ref<TextMesh> label = getInChildren<TextMesh>();
        label->setText(name());
        label->setAnchor(TextAnchor::MiddleCenter);
        label->transform()->setLocalPosition({0, -0.35f, 0});
        label->get<Renderer>()->setEnabled(true);
    }

    /// Sideways the marker follows plain time, not the eased value.
    void setX(float x) {
        _x = x;
        TransformEx::setLocalPositionX(trans, tween.timeTransform() - 0.5f);
    }

    void newOtherEquations() {
        for (int easing = 1; easing < int(Equations::Enum::curve); ++easing) {
            Ref<SceneObject> other = object()->clone(transform()->parent());
            other->transform()->setPosition(placeOf(easing));
            other->get<EquationsExample>()->equations = Equations::Enum(easing);
        }
    }

    static inline Global<bool> isNew;
    Ref<Transform> trans;
    Tween tween;
    float _x = 0;
};

}  // namespace

void registerEasingGallery() { registerClasses<EquationsExample>(); }

}  // namespace mavu
