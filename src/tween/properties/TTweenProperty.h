#pragma once

#include "tween/TweenProperty.h"
#include "tween/properties/Accessor.h"

namespace mavu {

void logMissingProperty(const TweenObject& target, std::string_view name);

/// Moves a property, found by name, between two values that are fixed while the tween is built.
template <class T>
class TTweenProperty : public TweenProperty {
public:
    TTweenProperty() = default;
    explicit TTweenProperty(TweenObject target) { _target = std::move(target); }
    TTweenProperty(TweenObject target, std::string_view name) { aimAt(std::move(target), name); }

    /// A companion that is named like the property plus "Offset" is given each step's change.
    void Property(std::string_view name) {
        const Field* field = tweenableField(_target, name);
        if (!field) logMissingProperty(_target, name);
        _property = {field, _target};
        _offsetProperty = {tweenableField(_target, std::string(name) + "Offset"), _target};
    }
    TTweenProperty& Equation(Equations::Function e) {
        _equation = std::move(e);
        return *this;
    }

    TTweenProperty& To(const T& v) { return FromTo2(currValue(), v); }
    TTweenProperty& From(const T& v) { return FromTo(v, currValue()); }
    TTweenProperty& FromTo(const T& f, const T& t) {
        initStartValue = true;
        return FromTo2(f, t);
    }
    TTweenProperty& By(const T& v) {
        const T now = currValue();
        if constexpr (std::is_same_v<T, Quaternion>)
            return FromTo2(now, now * v);
        else if constexpr (std::is_same_v<T, Rect>)
            return FromTo2(now, {now.min() + v.min(), now.size() + v.size()});
        else
            return FromTo2(now, now + v);
    }
    /// These two do not write the start value.
    TTweenProperty& From2(const T& v) { return FromTo2(v, currValue()); }
    TTweenProperty& FromTo2(const T& f, const T& t) {
        start = last = f;
        dest = t;
        return *this;
    }

    T currValue() const { return _property.get(_target); }
    T toValue() const { return dest; }
    T dir() const
        requires requires(T v) { v - v; }
    {
        return dest - start;
    }
    void setValue(const T& v) {
        _property.set(_target, v);
        _offsetProperty.set(_target, offset);
    }

    void _initStartValue() override {
        if (initStartValue) _setStartValue();
    }
    void _setStartValue() override { _property.set(_target, start); }
    void _setDestValue() override { _property.set(_target, dest); }

protected:
    void aimAt(TweenObject target, std::string_view name) {
        _target = std::move(target);
        Property(name);
    }

    Accessor<T> _property, _offsetProperty;
    T start{}, dest{};
    T last{};    ///< Where the step before had got to.
    T offset{};  ///< The change that it made.
};

}  // namespace mavu
