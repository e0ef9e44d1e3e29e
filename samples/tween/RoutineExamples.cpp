/*
 * Runs tweens as routines instead of handing them to a tweener. The first example moves its object
 * up and then down, once by waiting for a started routine and once by stepping it in its own loop.
 * The second gives its children random rotations, waits a second and turns them all to that of the
 * first child.
 */
#include "engine/math/Random.h"
#include "samples/tween/TweenSamples.h"
#include "tween/Tweens.h"

namespace mavu {
namespace {

/// Tweens without a tweener: one as a routine that is waited for, one stepped by hand.
class example5 : public Component {
protected:
    void onStart() override { startRoutine(upAndDownE()); }

private:
    Routine toHeight(float y) { return Tween(this, 2).transform().position().y().to(y).playEnumerator(0); }

    Routine upAndDownE() {
        // The way up must be over before the way down starts, or both would set y.
        co_await startRoutine(toHeight(3));
        // Here nothing else advances the tween: each pass makes one step, then waits a frame,
        // until step gives false.
        for (Routine down = toHeight(-3); down.step();) co_await nextFrame();
    }
};

/// Its children turn from anywhere to the rotation of the first, spinning on the way.
class example6 : public Component {
public:
    float time = 2;
    float by_angle = 360;
    Equations::Enum equation = Equations::Enum::inOutCubic;

    void test() { startRoutine(alignE()); }

    static void describe(Class<example6>& c) {
        c.field("time", &example6::time);
        c.field("by_angle", &example6::by_angle);
        c.field("equation", &example6::equation);
        c.handler("test", &example6::test);
    }

protected:
    void onStart() override { test(); }

private:
    static Quaternion anyRotation() {
        const Vector3 forward = Random::onUnitSphere();
        return Quaternion::lookRotation(forward, Random::onUnitSphere());
    }

    Routine alignE() {
        for (auto& child : transform()->children()) child->setRotation(anyRotation());
        const Quaternion goal = anyRotation();
        transform()->child(0)->setRotation(goal);
        co_await seconds(1);

        // Child 0 already has the goal. The routines are started without waiting for them, so the
        // others turn at the same time.
        for (int i = 1; i < transform()->childCount(); ++i) {
            Ref<Transform> child = transform()->child(i);
            Tween tween = Tween(child, time).Equation(equation, true).transform().rotation().to(goal);
            // Undoing the child's rotation on its own right direction gives the axis in the
            // child's space. At 0 degrees there is no spin to add.
            if (by_angle != 0)
                tween.transform().rotation().by_angle(by_angle, child->rotation().inverse() * child->right());
            startRoutine(tween.playEnumerator(0));
        }
    }
};

}  // namespace

void registerRoutineExamples() { registerClasses<example5, example6>(); }

}  // namespace mavu
