#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Ref.h"

namespace mavu {

namespace detail {
template <class T>
inline constexpr bool isRef = false;
template <class T>
inline constexpr bool isRef<Ref<T>> = true;
}  // namespace detail

/// Any one value: the argument of a named message, a handler's result, what a routine yields.
/// Handles and entity pointers read back as any class or interface of their entity, literals as std::string, and
/// everything else only as its own type.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) : held(Ref<Entity>()) {}
    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, Value>)
    Value(T&& value) {
        using Plain = std::decay_t<T>;
        if constexpr (detail::isRef<Plain>)
            held = Ref<Entity>(value.entity());
        else if constexpr (std::is_convertible_v<Plain, Entity*>)
            held = Ref<Entity>(value);
        else if constexpr (std::is_convertible_v<Plain, std::string_view>)
            held = std::string(std::forward<T>(value));
        else
            held = std::forward<T>(value);
    }

    bool empty() const { return !held.has_value(); }

    template <class T>
    std::optional<T> get() const {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else if constexpr (detail::isRef<T>) {
            auto ref = std::any_cast<Ref<Entity>>(&held);
            if (!ref) return {};
            T cast = dynamic_cast<decltype(T().get())>(ref->get());
            return cast || !*ref ? std::optional(cast) : std::nullopt;
        } else {
            auto plain = std::any_cast<T>(&held);
            return plain ? std::optional<T>(*plain) : std::nullopt;
        }
    }
    template <class T>
    bool is() const {
        return get<T>().has_value();
    }
    template <class T>
    T valueOr(T fallback) const {
        return get<T>().value_or(std::move(fallback));
    }

private:
    std::any held;
};

}  // namespace mavu
