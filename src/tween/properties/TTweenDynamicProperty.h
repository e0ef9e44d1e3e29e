#pragma once

#include <optional>

#include "engine/core/Log.h"
#include "tween/TweenProperty.h"
#include "tween/properties/Accessor.h"

namespace mavu {
namespace tweening {

/// A property that is written outright between two ends, each either fixed or read anew at every step.
template <class T, class TDerive>
class LiveEnds : public TweenProperty {
public:
    /// Writes the value at once.
    TDerive& From(const T& v) {
        setValueToTarget(start = v);
        return derived();
    }
    TDerive& To(const T& v) {
        dest = v;
        return derived();
    }
    /// These two take the target's present value.
    TDerive& From() {
        start = _property.get(_target);
        return derived();
    }
    TDerive& To() { return To(_property.get(_target)); }

protected:
    TDerive& derived() { return static_cast<TDerive&>(*this); }
    void setValueToTarget(const T& v) { _property.set(_target, v); }

    Accessor<T> _property;
    T start{}, dest{};
};

}  // namespace tweening

/// Its live ends are a property of other objects of the target's class.
template <class T, class TDerive>
class TTweenDynamicProperty : public tweening::LiveEnds<T, TDerive> {
public:
    TTweenDynamicProperty() = default;
    TTweenDynamicProperty(TweenObject target, std::string_view name) { aimAt(std::move(target), name); }

    /// Without a name it is the animated property's.
    TDerive& DynamicFrom(TweenObject source, std::optional<std::string_view> name = {}) {
        _startTarget = std::move(source);
        _startProperty = sourceProperty(_startTarget, name);
        failedIf(_startTarget == this->_target, "_startTarget == _target");
        FAILED_IF(_startTarget == _destTarget);
        return this->derived();
    }
    TDerive& DynamicTo(TweenObject source, std::optional<std::string_view> name = {}) {
        _destTarget = std::move(source);
        _destProperty = sourceProperty(_destTarget, name);
        failedIf(_destTarget == this->_target, "_destTarget == _target");
        FAILED_IF(_destTarget == _startTarget);
        return this->derived();
    }

    T from() const { return _startTarget ? _startProperty.get(_startTarget) : this->start; }
    T to() const { return _destTarget ? _destProperty.get(_destTarget) : this->dest; }

protected:
    void aimAt(TweenObject target, std::string_view name) {
        this->_target = std::move(target);
        this->_property = getProperty(name);
    }
    Accessor<T> getProperty(std::string_view name) const {
        const Field* field = tweenableField(this->_target, name);
        failedIf(!field, "can not find property,  property=", name, "  _target=", this->_target);
        return {field, this->_target};
    }
    /// A source that has been destroyed is logged once; from then on the target is left alone.
    bool endsReadable() { return readable(_startTarget, _startProperty) && readable(_destTarget, _destProperty); }

private:
    Accessor<T> sourceProperty(const TweenObject& source, std::optional<std::string_view> name) const {
        if (!(name ? getProperty(*name) : this->_property) || !source) return {};
        // The source's own description knows where in the source the property lies.
        const Field* field = tweenableField(source, name ? std::string(*name) : this->_property.name());
        failedIf(!field, "the source lacks the property  source=", source);
        return {field, source};
    }
    static bool readable(const TweenObject& source, Accessor<T>& property) {
        if (property && failedIf(source.dead(), "the source is destroyed  source=", source)) property = {};
        return source.key() == 0 || property;
    }

    TweenObject _startTarget, _destTarget;
    Accessor<T> _startProperty, _destProperty;
};

/// Its live ends are functions.
template <class T, class TDerive>
class TTweenDynamicProperty2 : public tweening::LiveEnds<T, TDerive> {
public:
    TTweenDynamicProperty2() = default;
    TTweenDynamicProperty2(TweenObject target, std::string_view name) { aimAt(std::move(target), name); }

    TDerive& DynamicFrom(std::function<T()> startValue) {
        _startValue = std::move(startValue);
        return this->derived();
    }
    TDerive& DynamicTo(std::function<T()> destValue) {
        _destValue = std::move(destValue);
        return this->derived();
    }

    T from() const { return _startValue ? _startValue() : this->start; }
    T to() const { return _destValue ? _destValue() : this->dest; }

protected:
    void aimAt(TweenObject target, std::string_view name) {
        this->_target = std::move(target);
        this->_property = getProperty(this->_target, name);
    }
    static Accessor<T> getProperty(const TweenObject& object, std::string_view name) {
        const Field* field = tweenableField(object, name);
        failedIf(!field, "can not find property,  property=", name);
        return {field, object};
    }
    static bool endsReadable() { return true; }

private:
    std::function<T()> _startValue, _destValue;
};

}  // namespace mavu
