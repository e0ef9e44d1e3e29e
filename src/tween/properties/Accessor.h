#pragma once

#include "tween/TweenObject.h"

namespace mavu {

/// The readable and writable field of that name in the object's class; null without one.
const Field* tweenableField(const TweenObject& object, std::string_view name);
/// Logs unless the field holds that kind of value.
bool holdsKind(const Field& field, const std::type_info& kind, const TweenObject& object);

/// Reads and writes one property. Without a property, or on an object that is gone, it reads zero and writes nothing.
template <class T>
class Accessor {
public:
    Accessor() = default;
    Accessor(const Field* found, const TweenObject& object)
        : field(found && holdsKind(*found, typeid(T), object) ? found : nullptr) {}

    explicit operator bool() const { return field; }
    std::string name() const { return field ? field->name : ""; }

    T get(const TweenObject& object) const { return field && object ? field->get<T>(object.instance().object) : T{}; }
    void set(const TweenObject& object, const T& value) const {
        if (field && object) field->set(object.instance().object, value);
    }

private:
    const Field* field = nullptr;
};

}  // namespace mavu
