/*
 * Offers every terminal for a property that is looked up by name. Each terminal only fills in a
 * `Move`, with its ends and path, and passes it to one of the three `add` templates, which
 * separate fixed values, source objects and functions. The pace methods inherited from `Moves`
 * change `tween` first and add afterwards.
 */
#pragma once

#include "tween/builders/Terminals.h"

namespace mavu {

/// Tweens a property of any described object by its name. The arguments must be of the property's own kind; whole
/// numbers count as floats.
class ObjectTweenProxy
    : public tweening::Terminals<ObjectTweenProxy, float, Vector2, Vector3, Vector4, Quaternion, Rect, Color>,
      public tweening::Moves<ObjectTweenProxy, float, Vector3> {
public:
    // `t` is copied rather than moved, because arguments are evaluated in no fixed order and a
    // move could empty it before `t->target` is read.
    ObjectTweenProxy(Tween t, std::string property) : ObjectTweenProxy(t, t->target, std::move(property)) {}
    ObjectTweenProxy(Tween t, TweenObject o, std::string property)
        : tween(std::move(t)), target(std::move(o)), property(std::move(property)) {}

    // clang-format off
    using Terminals::to, Terminals::from, Terminals::fromTo, Terminals::by, Moves::move;

    // A plain double overload would make `to(1)` ambiguous, as an int converts equally well to
    // float and double. This template takes an exact double only, so 1 goes to the float terminal.
    template <std::same_as<double> D> Tween to(D v) { return add(tweening::Move<D>{tweening::Terminal::To, v}); }
    template <std::same_as<double> D> Tween from(D v) { return add(tweening::Move<D>{tweening::Terminal::From, v}); }
    template <std::same_as<double> D> Tween fromTo(D f, D t) { return add(tweening::Move<D>{tweening::Terminal::FromTo, f, t}); }
    template <std::same_as<double> D> Tween by(D v) { return add(tweening::Move<D>{tweening::Terminal::By, v}); }

    MAVU_PATH_TERMINALS(Vector2, Direction, vTo, vFrom, vFromTo, vBy)
    MAVU_PATH_TERMINALS(Vector3, Direction, vTo, vFrom, vFromTo, vBy)
    MAVU_PATH_TERMINALS(Vector3, Spherical, to_bySlerp, from_bySlerp, fromTo_bySlerp, by_bySlerp)
    MAVU_PATH_TERMINALS(Quaternion, Spherical, to_bySlerp, from_bySlerp, fromTo_bySlerp, by_bySlerp)

    MAVU_SOURCE_TERMINALS(float, Straight, Float)
    MAVU_SOURCE_TERMINALS(double, Straight, Double)
    MAVU_SOURCE_TERMINALS(Vector2, Straight, Vector2)
    MAVU_SOURCE_TERMINALS(Vector3, Straight, Vector3)
    MAVU_SOURCE_TERMINALS(Vector4, Straight, Vector4)
    MAVU_SOURCE_TERMINALS(Quaternion, Straight, Quaternion)
    MAVU_SOURCE_TERMINALS(Rect, Straight, Rect)
    MAVU_SOURCE_TERMINALS(Color, Straight, Color)
    MAVU_SOURCE_TERMINALS(Vector3, Spherical, Vector3_bySlerp)
    MAVU_SOURCE_TERMINALS(Quaternion, Spherical, Quaternion_bySlerp)

    MAVU_FUNCTION_TERMINALS(Straight, to, from, fromTo)
    MAVU_FUNCTION_TERMINALS(Spherical, to_bySlerp, from_bySlerp, fromTo_bySlerp)

    /// Both move a float on by velocity x time.
    Tween move(float velocity, float time, float delay) { return move(velocity, time, 1, delay); }
    // The third number is the delay, not an end value: velocity 2 over time 3 becomes a `By` of 2
    // * 3 * 1 = 6.
    Tween moveTo1(float velocity, float time, float delay) { return move(velocity, time, delay); }
    // clang-format on

    template <class T>
    Tween add(const tweening::Move<T>& move) const;
    // More specialised than the general `add`, so it wins for a `Source`, and T is then the
    // property's kind.
    template <class T>
    Tween add(const tweening::Move<tweening::Source<T>>& move) const;
    template <class T>
    Tween add(const tweening::Move<std::function<T()>>& move) const;

    Tween tween;
    TweenObject target;
    std::string property;
};

}  // namespace mavu
