#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// Gathers like parts of the children of some parents, to change them together.
class UISetter : public Component {
public:
    std::vector<Ref<Transform>> targetParents;  ///< Itself, unless set.
    std::vector<std::string> childHierarchys;   ///< Paths below each child; none means the child itself.

    template <class T>
    std::vector<Ref<T>> get() {
        if (targetParents.empty()) targetParents.push_back(transform());
        std::vector<Ref<T>> found;
        for (auto& parent : targetParents)
            for (auto& child : parent->childList())
                for (auto& path : childHierarchys.empty() ? std::vector<std::string>(1) : childHierarchys)
                    if (auto part = child->template find<T>(path)) found.push_back(part);
        return found;
    }

    static void describe(Class<UISetter>& c);

protected:
    UISetter() = default;
};

class ButtonsSetter : public UISetter {};

/// Colours the gathered graphics in steps from `top` towards `bottom`.
class GradientImagesSetter : public UISetter {
public:
    Color top = Color::white, bottom = Color::gray;

    void set();
    static void describe(Class<GradientImagesSetter>& c);
};

}  // namespace mavu
