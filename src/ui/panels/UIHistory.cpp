/*
 * Keeps the panels to go back to as a stack, with the latest on top.
 */
#include "ui/panels/UIHistory.h"

#include "ui/panels/UIPanel.h"

namespace mavu {

Ref<UIPanel> UIHistory::pop() {
    Ref<UIPanel> top = peek();
    if (!FAILED_IF(count() == 0)) stack.pop_back();
    return top;
}

// A panel pushed again moves to the top: A, B, A leaves B, A.
void UIHistory::push(const Ref<UIPanel>& panel) {
    std::erase(stack, panel);
    stack.push_back(panel);
}

void UIHistory::printHistory() const {
    std::string entries;
    // Each entry goes in front, so the top is printed first.
    for (auto& panel : stack) entries = concat("\n", panel, entries);
    Log::info("history count=", count(), entries, "\n    history's node=", name());
}

}  // namespace mavu
