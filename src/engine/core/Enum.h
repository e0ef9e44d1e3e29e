#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace mavu {
namespace detail {

struct Enumerator {
    int value;
    std::string_view name;  ///< Empty where the enumeration has no such value.
};

/// The compiler spells a named value as "Type::Name" and any other as "(Type)7".
template <auto Value>
constexpr std::string_view spelling() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunknown-warning-option"
#pragma clang diagnostic ignored "-Wenum-constexpr-conversion"
template <class E, int... I>
constexpr std::array<Enumerator, sizeof...(I)> spellAll(std::integer_sequence<int, I...>) {
    return {{{I - 2, spelling<static_cast<E>(I - 2)>()}...}};
}
#pragma clang diagnostic pop

template <class E>
inline constexpr auto enumerators = spellAll<E>(std::make_integer_sequence<int, 66>());

std::string enumName(std::span<const Enumerator> all, int value);
std::optional<int> enumValue(std::span<const Enumerator> all, std::string_view name);

}  // namespace detail

/// Enumerators from -2 to 63 know their names without any table; others show as numbers.
template <class E>
std::string enumName(E value) {
    return detail::enumName(detail::enumerators<E>, int(value));
}

template <class E>
std::optional<E> enumFromName(std::string_view name) {
    auto value = detail::enumValue(detail::enumerators<E>, name);
    return value ? std::optional(E(*value)) : std::nullopt;
}

}  // namespace mavu
