#pragma once

#include <string>
#include <string_view>

namespace mavu {

/// Marks an operation of a component that a development tool would offer as a button, and says where.
struct ButtonAttribute {
    static constexpr int maxBottonButtonCount = 5;
    static constexpr std::string_view BeginArea = "__BeginArea__";
    static constexpr std::string_view EndArea = "__EndArea__";

    constexpr explicit ButtonAttribute(std::string_view areaName, int position = 0)
        : _areaName(areaName), _position(position) {}

    /// The marker of an operation, by the name of its class and its own; null when it has none.
    static const ButtonAttribute* of(std::string_view className, std::string_view operation);

    std::string_view _areaName;
    int _position;
};

template <const std::string_view& area, int position>
struct FixedButtonAttribute : ButtonAttribute {
    constexpr FixedButtonAttribute() : ButtonAttribute(area, position) {}
};

struct ButtonInBeginLeftAreaAttribute : FixedButtonAttribute<ButtonAttribute::BeginArea, 0> {};
struct ButtonInBeginRightAreaAttribute : FixedButtonAttribute<ButtonAttribute::BeginArea, 1> {};
struct ButtonInEndAreaAttribute : FixedButtonAttribute<ButtonAttribute::EndArea, 0> {};
struct ButtonInEndArea1Attribute : FixedButtonAttribute<ButtonAttribute::EndArea, 1> {};
struct ButtonInEndArea2Attribute : FixedButtonAttribute<ButtonAttribute::EndArea, 2> {};
struct ButtonInEndArea3Attribute : FixedButtonAttribute<ButtonAttribute::EndArea, 3> {};
struct ButtonInEndArea4Attribute : FixedButtonAttribute<ButtonAttribute::EndArea, 4> {};
struct ButtonInEndArea5Attribute : FixedButtonAttribute<ButtonAttribute::EndArea, 5> {};

/// Marks a group of settings that folds away under a header.
struct ToggleAreaAttribute {
    std::string header;
};

}  // namespace mavu
