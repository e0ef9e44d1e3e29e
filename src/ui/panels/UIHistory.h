#pragma once

#include "engine/core/Component.h"

namespace mavu {

class UIPanel;

/// The way back that a chain of panels shares. It sits on the first of them.
class UIHistory : public Component {
public:
    int count() const { return int(stack.size()); }
    /// Both give none when it is empty.
    Ref<UIPanel> peek() const { return stack.empty() ? nullptr : stack.back(); }
    Ref<UIPanel> pop();
    /// A panel that is in it already moves to the top.
    void push(const Ref<UIPanel>& panel);
    void clear() { stack.clear(); }
    void printHistory() const;

private:
    std::vector<Ref<UIPanel>> stack;
};

}  // namespace mavu
