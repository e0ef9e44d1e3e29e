/*
 * Chooses the property class for a move from its value type and path, builds it for the target and
 * property name, and adds it to the tween. Classes maps a type to its property classes, and Paths
 * picks one of them at run time. Moves with fixed ends go through addMove(), while those whose
 * ends are sources or functions go through addLive().
 */
#include "tween/builders/ObjectTweenProxy.h"

#include "tween/builders/AddMove.h"
#include "tween/builders/EquationTweenProxy.h"
#include "tween/properties/DynamicProperties.h"
#include "tween/properties/FixedProperties.h"

namespace mavu {
using namespace tweening;

namespace {

/// The property classes of a kind of value, for each path. A kind without a path of its own goes straight.
template <class StraightClass, class SphericalClass = StraightClass, class DirectionClass = StraightClass>
struct Paths {
    // The path is known only at run time but the class is a template argument, so use is called
    // with a type_identity that carries the type; no property is made here.
    template <class Use>
    static Tween pick(Path path, Use use) {
        if (path == Path::Spherical) return use(std::type_identity<SphericalClass>());
        if (path == Path::Direction) return use(std::type_identity<DirectionClass>());
        return use(std::type_identity<StraightClass>());
    }
};

// Left undefined, so a move of a type without a specialization below does not compile.
template <class V>
struct Classes;

// clang-format off
template <> struct Classes<float> : Paths<TweenFloatProperty> {};
template <> struct Classes<double> : Paths<TweenDoubleProperty> {};
// Direction has a class of its own here, while Spherical uses the straight one.
template <> struct Classes<Vector2> : Paths<TweenPosition2Property, TweenPosition2Property, TweenVector2Property> {};
template <> struct Classes<Vector3> : Paths<TweenPosition3Property, TweenVector3SlerpProperty, TweenVector3Property> {};
template <> struct Classes<Vector4> : Paths<TweenVector4Property> {};
template <> struct Classes<Quaternion> : Paths<TweenQuaternionProperty, TweenQuaternionSlerpProperty> {};
template <> struct Classes<Rect> : Paths<TweenRectProperty> {};
template <> struct Classes<Color> : Paths<TweenColorProperty> {};

// Passes on no third class, so with live ends Direction takes the straight class.
#define LIVE(T, Straight, Spherical) \
    template <> struct Classes<Source<T>> : Paths<TweenDynamic##Straight##Property, TweenDynamic##Spherical##Property> {}; \
    template <> struct Classes<std::function<T()>> : Paths<TweenDynamic##Straight##Property2, TweenDynamic##Spherical##Property2> {};
LIVE(float, Float, Float)
LIVE(double, Double, Double)
LIVE(Vector2, Vector2, Vector2)
LIVE(Vector3, Vector3, Vector3Slerp)
LIVE(Vector4, Vector4, Vector4)
LIVE(Quaternion, Quaternion, QuaternionSlerp)
LIVE(Rect, Rect, Rect)
LIVE(Color, Color, Color)
#undef LIVE
// clang-format on

template <class V, class End>
Tween addLive(const ObjectTweenProxy& builder, const Move<V>& move, const End& first, const End& second) {
    return Classes<V>::pick(move.path, [&]<class P>(std::type_identity<P>) {
        auto property = std::make_unique<P>(builder.target, builder.property);
        // With one live end, the other is set by From() or To() without a value; in the last
        // branch first is the start and second the end.
        if (move.terminal == Terminal::To)
            property->From().DynamicTo(first);
        else if (move.terminal == Terminal::From)
            property->DynamicFrom(first).To();
        else
            property->DynamicFrom(first).DynamicTo(second);
        return builder.tween.addProperty(std::move(property));
    });
}

}  // namespace

template <class T>
Tween ObjectTweenProxy::add(const Move<T>& move) const {
    return Classes<T>::pick(move.path,
                            [&]<class P>(std::type_identity<P>) { return addMove<P>(tween, move, target, property); });
}

// More specialized than the add() above, so overload resolution prefers it for a Source; the ends
// are the objects inside.
template <class T>
Tween ObjectTweenProxy::add(const Move<Source<T>>& move) const {
    return addLive(*this, move, move.value.object, move.second.object);
}

template <class T>
Tween ObjectTweenProxy::add(const Move<std::function<T()>>& move) const {
    return addLive(*this, move, move.value, move.second);
}

// clang-format off
#define KIND(T) \
    template Tween ObjectTweenProxy::add(const Move<T>&) const; \
    template Tween ObjectTweenProxy::add(const Move<Source<T>>&) const; \
    template Tween ObjectTweenProxy::add(const Move<std::function<T()>>&) const;
// The templates are defined in this source file, so other translation units can link only to the
// kinds instantiated here. A new kind needs a KIND entry and its specializations of Classes.
KIND(float) KIND(double) KIND(Vector2) KIND(Vector3) KIND(Vector4) KIND(Quaternion) KIND(Rect) KIND(Color)
#undef KIND

EquationTweenProxy Tween::equation() const { return EquationTweenProxy(*this); }
// clang-format on
ObjectTweenProxy Tween::obj(std::string property) const { return {*this, std::move(property)}; }
ObjectTweenProxy Tween::Obj(TweenObject o, std::string property) const { return {*this, o, std::move(property)}; }

}  // namespace mavu
