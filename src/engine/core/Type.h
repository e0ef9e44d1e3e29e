#pragma once

#include <array>
#include <map>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/core/Data.h"
#include "engine/core/Enum.h"
#include "engine/core/Value.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

namespace mavu {

struct ClassInfo;
template <class T>
class Class;
template <class T>
const ClassInfo& classOf();

/// The surroundings in which a value is read.
struct ReadContext {
    /// Scene data refuses unknown keys; records ignore them.
    bool strict = false;
    /// Turns data into an entity for which `fits` holds. Without it, handles are read as assets through `Resources`.
    std::function<Entity*(const Data&, const std::type_info& wanted, bool (*fits)(Entity*))> resolve;
};

/// Gives the copy of an entity inside a cloned tree, and any other entity back.
using Remap = std::function<Entity*(Entity*)>;

/// How a field's type is read, written and re-pointed. Out of the box: bool, numbers, std::string, enumerations (names
/// or numbers in, numbers out), Data, the mathematics (as a list, as a map, colours also as "#RRGGBB[AA]", rotations
/// also as three Euler angles), handles, vector, array, optional, map by string, and any class with a `describe`.
/// Specialise it for more.
template <class T>
struct Codec;

namespace detail {

Entity* readEntity(const Data&, const ReadContext&, const std::type_info& wanted, bool (*fits)(Entity*));
int readEnum(const Data&, std::span<const Enumerator>);
void readRecord(void* record, const ClassInfo&, const Data&, const ReadContext&);
Data writeRecord(const void* record, const ClassInfo&);
void remapRecord(void* record, const ClassInfo&, const Remap&);

template <class T>
struct PlainCodec {
    static void read(T& value, const Data& data, const ReadContext&);
    static Data write(const T& value);
    static void remap(T&, const Remap&) {}
};

template <class T, class... Any>
concept OneOf = (std::is_same_v<T, Any> || ...);

template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static void read(List& list, const Data& data, const ReadContext& context) {
        List fresh{};
        if constexpr (requires { fresh.resize(0); }) fresh.resize(data.items().size());
        if (data.items().size() > fresh.size()) data.fail("too many items");
        for (size_t i = 0; i < data.items().size(); ++i) {
            Item item{};
            Codec<Item>::read(item, data[i], context);
            fresh[i] = std::move(item);
        }
        list = std::move(fresh);
    }
    static Data write(const List& list) {
        Data data = Data::list();
        for (const Item& item : list) data.add(Codec<Item>::write(item));
        return data;
    }
    static void remap(List& list, const Remap& map) {
        if constexpr (std::is_class_v<Item>)
            for (Item& item : list) Codec<Item>::remap(item, map);
    }
};

}  // namespace detail

template <class T>
    requires detail::OneOf<T, bool, int, float, double, std::string, Data, Vector2, Vector3, Vector4, Quaternion, Color,
                           Rect, Curve>
struct Codec<T> : detail::PlainCodec<T> {};

template <class T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>> {};
template <class T, size_t N>
struct Codec<std::array<T, N>> : detail::ListCodec<std::array<T, N>> {};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void read(T& value, const Data& data, const ReadContext&) {
        value = T(detail::readEnum(data, detail::enumerators<T>));
    }
    static Data write(T value) { return int(value); }
    static void remap(T&, const Remap&) {}
};

/// An empty one is left out of a record.
template <class T>
struct Codec<std::optional<T>> {
    static void read(std::optional<T>& value, const Data& data, const ReadContext& context) {
        if (data.isNull())
            value.reset();
        else
            Codec<T>::read(value.emplace(), data, context);
    }
    static Data write(const std::optional<T>& value) { return value ? Codec<T>::write(*value) : Data(); }
    static void remap(std::optional<T>& value, const Remap& map) {
        if (value) Codec<T>::remap(*value, map);
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    using Map = std::map<std::string, T>;
    static void read(Map& map, const Data& data, const ReadContext& context) {
        map.clear();
        for (auto& entry : data.entries()) Codec<T>::read(map[entry.key], entry.value, context);
    }
    static Data write(const Map& map) {
        Data data = Data::map();
        for (auto& [key, value] : map) data.set(key, Codec<T>::write(value));
        return data;
    }
    static void remap(Map& map, const Remap& remap) {
        for (auto& entry : map) Codec<T>::remap(entry.second, remap);
    }
};

/// Written as the entity's text, which is only good for showing it.
template <class T>
struct Codec<Ref<T>> {
    static void read(Ref<T>& ref, const Data& data, const ReadContext& context) {
        auto fits = [](Entity* entity) { return dynamic_cast<T*>(entity) != nullptr; };
        ref = dynamic_cast<T*>(detail::readEntity(data, context, typeid(T), fits));
    }
    static Data write(const Ref<T>& ref) { return ref ? Data(ref.text()) : Data(); }
    static void remap(Ref<T>& ref, const Remap& map) {
        if (ref) ref = dynamic_cast<T*>(map(ref.entity()));
    }
};

template <class T>
    requires requires { &T::describe; }
struct Codec<T> {
    static void read(T& record, const Data& data, const ReadContext& context) {
        detail::readRecord(&record, classOf<T>(), data, context);
    }
    static Data write(const T& record) { return detail::writeRecord(&record, classOf<T>()); }
    static void remap(T& record, const Remap& map) { detail::remapRecord(&record, classOf<T>(), map); }
};

/// A codec without its type.
struct Type {
    const std::type_info& id;
    /// Calls `use` with a new value of the type.
    void (*withValue)(const std::function<void(void*)>& use);
    void (*assign)(void* to, const void* from);
    void (*read)(void* value, const Data&, const ReadContext&);
    Data (*write)(const void* value);
    void (*remap)(void* value, const Remap&);
};

template <class T>
const Type& typeOf() {
    static const Type type{typeid(T),
                           [](const std::function<void(void*)>& use) {
                               T value{};
                               use(&value);
                           },
                           [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
                           [](void* value, const Data& data, const ReadContext& context) {
                               Codec<T>::read(*static_cast<T*>(value), data, context);
                           },
                           [](const void* value) { return Codec<T>::write(*static_cast<const T*>(value)); },
                           [](void* value, const Remap& map) { Codec<T>::remap(*static_cast<T*>(value), map); }};
    return type;
}

// The common ones are compiled once.
extern template const Type& typeOf<bool>();
extern template const Type& typeOf<int>();
extern template const Type& typeOf<float>();
extern template const Type& typeOf<std::string>();
extern template const Type& typeOf<Vector2>();
extern template const Type& typeOf<Vector3>();
extern template const Type& typeOf<Color>();

template <class T>
Data toData(const T& value) {
    return Codec<T>::write(value);
}
/// Ignores unknown keys and keeps what `value` has for missing ones. Raises DataError for a value of the wrong kind.
template <class T>
void readData(T& value, const Data& data) {
    Codec<T>::read(value, data, {});
}
template <class T>
T fromData(const Data& data) {
    T value{};
    readData(value, data);
    return value;
}

/// A record as one line, fields in the order of its description.
template <class T>
std::string toJson(const T& record) {
    return toData(record).json();
}
/// Raises DataError.
template <class T>
T fromJson(std::string_view text) {
    return fromData<T>(Data::parseJson(text));
}

}  // namespace mavu
