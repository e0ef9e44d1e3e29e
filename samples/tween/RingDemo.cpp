/*
 * Shows one ring of tiles and hides another with tweens on the roots and on each tile. A tile is
 * not tweened directly: a small wrapper holds its radius and angle, and setting the angle works
 * out the whole placement. Both directions therefore drive the radius and the angle together.
 */
#include "engine/widgets/controls/Button.h"
#include "foundation/helpers/TransformEx.h"
#include "samples/tween/TweenSamples.h"
#include "tween/Tweens.h"

namespace mavu {
namespace {

/// One ring of tiles fans out while another folds away.
class demo2 : public Component {
public:
    /// A plain object as a tween's target: it places one tile by radius and angle.
    struct Wrapper {
        Ref<Transform> _transform, _point;
        float _angle = 0;
        float radiusOffset = 0;

        // Position and rotation are reset first, because the turns that follow add to what is
        // there and would pile up from call to call. The radius is only read here, so a new
        // radiusOffset shows when the angle is set next.
        void setAngle(float angle) {
            _angle = angle;
            _transform->setLocalPosition({radiusOffset, 0, 0});
            _transform->setLocalRotation(Quaternion::identity);
            _transform->rotateAround(_point->position(), _point->forward(), angle);
            _transform->rotateLocal(Quaternion::angleAxis(-45, Vector3::right));
        }

        static void describe(Class<Wrapper>& c) {
            c.field("radiusOffset", &Wrapper::radiusOffset);
            c.property("angle", &Wrapper::_angle, &Wrapper::setAngle);
        }
    };

    static inline Global<Ref<demo2>> ins;

    Ref<SceneObject> button;
    std::vector<Ref<Transform>> roots;

    void showNext() {
        // The list needs at least two roots: the first is shown, the second hidden.
        show(roots.at(0));
        hide(roots.at(1));
    }

    static void describe(Class<demo2>& c) {
        c.field("button", &demo2::button);
        c.field("roots", &demo2::roots);
        c.handler("showNext", &demo2::showNext);
    }

protected:
    void onCreate() override { *ins = this; }
    void onStart() override {
        button->add<Button>();
        Log::error("//todo...");
    }

private:
    static Tween tileTween(const Ref<Transform>& root, int i) {
        return Tween(std::make_shared<Wrapper>(Wrapper{root->child(i), root}), 1);
    }
    // Eight tiles stand 45 degrees apart, so tile 2 is at 90. The callers loop over the children,
    // so the count is not zero here.
    static float angleOf(const Ref<Transform>& root, int i) { return 360.f / float(root->childCount()) * float(i); }

    // clang-format off
    static void show(const Ref<Transform>& root) {
        Tween(root, 1).equation().outCubic().transform().localEulerAngles().from({90, 0, 0}).play();
        for (int i = 0; i < root->childCount(); ++i)
            tileTween(root, i).equation().outCubic()
                .obj("radiusOffset").to(-7)
                .obj("angle").to(angleOf(root, i)).playAndReplace();
    }

    static void hide(const Ref<Transform>& root) {
        // The x and y angles are kept through the turn to -60 about z, and put back with z at 0
        // once the ring is hidden, ready for the next time.
        const Vector2 tilt = root->localEulerAngles().xy();
        Tween(root, 1).equation().inCubic().transform().localEulerAngles().to(Vector3(tilt, -60))
            .ShowOnStart().HideOnComplete().playAndReplace()
            .OnComplete([root, tilt] { root->setLocalEulerAngles(Vector3(tilt)); });
        // The angle runs from a value to the same value: the tile stays in its direction, but the
        // setter is called and applies the shrinking or growing radius.
        for (int i = 0; i < root->childCount(); ++i)
            tileTween(root, i).equation().linear()
                .obj("radiusOffset").fromTo(-7, -16)
                .obj("angle").fromTo(angleOf(root, i), angleOf(root, i)).playAndReplace();
    }
    // clang-format on
};

}  // namespace

void registerRingDemo() { registerClasses<demo2>(); }

}  // namespace mavu
