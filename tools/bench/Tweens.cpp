/*
 * Times one update of a Tweener that holds ten thousand playing tweens.
 */
#include "tween/Tweens.h"

#include "engine/core/World.h"
#include "tools/bench/Bench.h"

namespace mavu::bench {

void measureTweens(Arguments) {
    World world;
    Tweener tweener;
    for (int i = 0; i < 10'000; ++i) {
        // Odd equations always move a position and even ones always scale, because 50 is even: i =
        // 53 gives equation 3, a move.
        const Tween tween = Tween(SceneObject::create(), 1, 0, -1, true).Equation(Equations::Enum(i % 50));
        if (i % 2)
            tween.transform().localPosition().to({1, 2, 3});
        else
            tween.transform().localScale().x().to(2);
        tween.play(&tweener);
    }
    report("tween.step_ms", 1000 * medianSeconds(200, [&] { tweener.update(1 / 60.f); }));
}

}  // namespace mavu::bench
