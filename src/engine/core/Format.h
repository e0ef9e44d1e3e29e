#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace mavu {

/// Formats a number without the locale, rounding halves away from zero: "f0", "F2", "P0" (42%), patterns such as "0.00"
/// and "0.##", and "000%;-000%" with a section for negative numbers. An empty format gives the shortest form.
std::string formatNumber(float value, std::string_view format);

/// The text of a value in logs and labels: shortest numbers, "True", enumerators by name, none as nothing, an entity as
/// "name (Class)". Other types join by a member `text()`.
std::string toText(Vector2 v);
std::string toText(Vector3 v);
std::string toText(Vector4 v);
std::string toText(Quaternion q);
std::string toText(Color c);
std::string toText(Rect r);
template <class T>
std::string toText(const T& value) {
    if constexpr (std::is_null_pointer_v<T>)
        return {};
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_arithmetic_v<T>)
        return fmt::to_string(value);
    else if constexpr (std::is_enum_v<T>)
        return enumName(value);
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        return std::string(value);
    else if constexpr (std::is_convertible_v<T, const Entity*>)
        return Ref<const Entity>(value).text();
    else if constexpr (requires { value.text(); })
        return value.text();
    else
        return value ? toText(*value) : std::string();
}

/// All values as one text: `concat("count=", 3)`.
template <class... Values>
std::string concat(const Values&... values) {
    return (std::string() + ... + toText(values));
}

namespace detail {
struct FormatValue {
    std::string text;
    bool isNumber;
};
std::string formatText(std::string_view pattern, std::span<const FormatValue> values);
}  // namespace detail

/// Fills "{0}", "{1:f2}" and so on; a place without a value stays as written.
template <class... Values>
std::string formatText(std::string_view pattern, const Values&... values) {
    const detail::FormatValue all[]{{toText(values), std::is_arithmetic_v<Values> && !std::is_same_v<Values, bool>}...};
    return detail::formatText(pattern, all);
}

/// Locale-free; blanks around the number are allowed, nothing else.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

}  // namespace mavu
