#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Type.h"

namespace mavu {

class Component;

/// A named, typed value of a class. `object` is always the address of the whole object (`Instance::object`).
struct Field {
    std::string name;
    const Type* type = nullptr;
    bool stored = true;  ///< It is cloned and recorded; a property is only another view of the state.
    std::function<void(void* part, void* out)> getter;
    std::function<void(void* part, const void* in)> setter;  ///< Empty for a read-only property.
    ptrdiff_t offset = 0;                                    ///< From the whole object to the part that declares it.

    template <class V>
    bool is() const {
        return type->id == typeid(V);
    }
    bool writable() const { return bool(setter); }
    /// V must be the field's own type.
    template <class V>
    V get(void* object) const {
        V value{};
        getter(static_cast<char*>(object) + offset, &value);
        return value;
    }
    template <class V>
    void set(void* object, const V& value) const {
        setter(static_cast<char*>(object) + offset, &value);
    }

    Data write(const void* object) const;
    void read(void* object, const Data& data, const ReadContext& context = {}) const;
    void copy(const void* from, void* to, const Remap& remap) const;
};

/// An operation that can be called by name. One without parameters takes any arguments.
struct Handler {
    std::string name;
    size_t parameters = 0;
    bool (*fits)(std::span<const Value>) = nullptr;
    std::function<Value(void* part, std::span<const Value>)> function;
    ptrdiff_t offset = 0;

    /// The result is empty for `void`; a returned routine is not started.
    Value call(void* object, std::span<const Value> arguments) const {
        return function(static_cast<char*>(object) + offset, arguments);
    }
};

/// The one description of a class, with all that it inherits.
struct ClassInfo {
    std::string name;  ///< Without namespaces.
    const std::type_info* id = nullptr;
    const ClassInfo* base = nullptr;
    std::vector<Field> fields;      ///< The base's first.
    std::vector<Handler> handlers;  ///< The base's first.
    Entity* (*construct)() = nullptr;
    bool createdFirst = false;

    const Field* field(std::string_view name) const;
    /// The most derived handler of that name that takes the arguments.
    const Handler* handler(std::string_view name, std::span<const Value> arguments) const;
    bool derivesFrom(const ClassInfo& other) const;

    /// Among the registered classes.
    static const ClassInfo* named(std::string_view name);
};

/// An object with its description.
struct Instance {
    void* object = nullptr;
    const ClassInfo* info = nullptr;

    /// Calls a handler directly, whatever state the object is in; none without a fitting one. Errors reach the caller.
    std::optional<Value> call(std::string_view handler, std::span<const Value> arguments = {}) const;
};

namespace detail {

void adopt(Entity* entity, const ClassInfo& info);
void inherit(ClassInfo& info, const ClassInfo& base, ptrdiff_t offset);
void addField(ClassInfo& info, std::string_view name, const Type& type, bool stored,
              std::function<void(void*, void*)> getter, std::function<void(void*, const void*)> setter);
void addMember(ClassInfo& info, std::string_view name, const Type& type, bool stored, ptrdiff_t offset);
void addHandler(ClassInfo& info, std::string_view name, size_t parameters, bool (*fits)(std::span<const Value>),
                std::function<Value(void*, std::span<const Value>)> function);
/// Runs `describe` the first time.
const ClassInfo& describeOnce(ClassInfo*& slot, const std::type_info& id, Entity* (*construct)(),
                              void (*describe)(ClassInfo&));
void registerClass(const ClassInfo& info);

/// Room for a T that is never made, to measure offsets in.
template <class T>
T* probe() {
    alignas(T) static char room[sizeof(T)];
    return reinterpret_cast<T*>(room);
}
template <class T, class Base>
[[clang::no_sanitize("undefined")]] ptrdiff_t baseOffset() {
    return reinterpret_cast<char*>(static_cast<Base*>(probe<T>())) - reinterpret_cast<char*>(probe<T>());
}
template <class T, class Member>
[[clang::no_sanitize("undefined")]] ptrdiff_t memberOffset(Member member) {
    return reinterpret_cast<char*>(&(probe<T>()->*member)) - reinterpret_cast<char*>(probe<T>());
}

template <class... Parameters>
struct Signature {
    static constexpr size_t count = sizeof...(Parameters);

    static bool fits(std::span<const Value> arguments) {
        [[maybe_unused]] size_t i = 0;
        return count == 0 || (arguments.size() == count && (arguments[i++].is<Parameters>() && ...));
    }
    template <class Method, class T>
    static Value call(Method method, T& self, [[maybe_unused]] std::span<const Value> arguments) {
        auto run = [&]<size_t... I>(std::index_sequence<I...>) {
            return (self.*method)(*arguments[I].get<Parameters>()...);
        };
        if constexpr (std::is_void_v<decltype(run(std::make_index_sequence<count>()))>) {
            run(std::make_index_sequence<count>());
            return {};
        } else {
            return run(std::make_index_sequence<count>());
        }
    }
};
template <class R, class T, class... Parameters>
Signature<std::decay_t<Parameters>...> signatureOf(R (T::*)(Parameters...));
template <class R, class T, class... Parameters>
Signature<std::decay_t<Parameters>...> signatureOf(R (T::*)(Parameters...) const);

template <class Describer>
Describer* describer(void (*)(Class<Describer>&));

}  // namespace detail

/// What a class's `static void describe(Class<T>& c)` fills in. A class without one of its own inherits its base's.
///
///     void QmLight::describe(Class<QmLight>& c) {
///         c.base<QmBaseObject>();                                         // first; not needed for Component itself
///         c.field("flares", &QmLight::flares);                            // loaded, cloned, recorded
///         c.field("range", &QmLight::range, &QmLight::setRange);          // the same through accessors
///         c.property("angle", &QmLight::angle, &QmLight::setAngle);       // loaded, tweened and read, but not cloned
///         c.property("docked", &QmLight::docked);                         // read only: a getter or a member
///         c.handler("on_flare", &QmLight::on_flare);                      // parameters: handles and plain values
///     }
///
/// Accessors may be lambdas that take `T&` first.
template <class T>
class Class {
public:
    explicit Class(ClassInfo& info) : info(info) {}

    template <class Base>
    void base() {
        detail::inherit(info, classOf<Base>(), detail::baseOffset<T, Base>());
    }
    /// Its creation and enable steps run before those of all others that become active with it.
    void createFirst() { info.createdFirst = true; }

    template <class V, class Owner>
    void field(std::string_view name, V Owner::*member) {
        detail::addMember(info, name, typeOf<V>(), true, detail::memberOffset<T>(member));
    }
    template <class Get, class Set>
    void field(std::string_view name, Get get, Set set) {
        accessors(name, true, get, set);
    }
    template <class Get, class Set = std::nullptr_t>
    void property(std::string_view name, Get get, Set set = nullptr) {
        accessors(name, false, get, set);
    }

    template <class Method>
    void handler(std::string_view name, Method method) {
        using Signature = decltype(detail::signatureOf(method));
        detail::addHandler(info, name, Signature::count, &Signature::fits,
                           [method](void* self, std::span<const Value> arguments) {
                               return Signature::call(method, *static_cast<T*>(self), arguments);
                           });
    }

private:
    template <class Get, class Set>
    void accessors(std::string_view name, bool stored, Get get, [[maybe_unused]] Set set) {
        using V = std::decay_t<std::invoke_result_t<Get, T&>>;
        std::function<void(void*, const void*)> setter;
        if constexpr (!std::is_null_pointer_v<Set>)
            setter = [set](void* self, const void* in) {
                std::invoke(set, *static_cast<T*>(self), *static_cast<const V*>(in));
            };
        auto getter = [get](void* self, void* out) {
            *static_cast<V*>(out) = std::invoke(get, *static_cast<T*>(self));
        };
        detail::addField(info, name, typeOf<V>(), stored, getter, std::move(setter));
    }

    ClassInfo& info;
};

/// Main thread only, until it has been asked for once.
template <class T>
const ClassInfo& classOf() {
    static ClassInfo* slot = nullptr;
    if (slot) return *slot;
    Entity* (*construct)() = nullptr;
    if constexpr (std::is_convertible_v<T*, Entity*> && std::is_default_constructible_v<T>)
        construct = []() -> Entity* { return new T; };
    return detail::describeOnce(slot, typeid(T), construct, []([[maybe_unused]] ClassInfo& info) {
        if constexpr (requires { &T::describe; }) {
            using Describer = std::remove_pointer_t<decltype(detail::describer(&T::describe))>;
            Class<T> builder(info);
            if constexpr (!std::is_same_v<Describer, T>) {
                builder.template base<Describer>();
            } else {
                using Root = std::conditional_t<std::is_convertible_v<T*, Component*>, Component, T>;
                if constexpr (!std::is_same_v<Root, T>) builder.template base<Root>();
                T::describe(builder);
            }
        }
    });
}

/// Lets scene data name these classes.
template <class... Classes>
void registerClasses() {
    (detail::registerClass(classOf<Classes>()), ...);
}

}  // namespace mavu
