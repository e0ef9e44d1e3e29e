#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// The toast. Its object is active exactly while one shows; others wait their turn, unless they say the same.
class Message : public Component {
public:
    static constexpr float fadeTime = 0.25f;
    static constexpr float usualShowTime = 1.5f;

    /// `msg` is translated if it has an entry. `showTime` is in scaled seconds.
    void show(const std::string& msg, float showTime = usualShowTime);
    void showMsgs(const std::vector<std::string>& msgs) { showMsgs(usualShowTime, msgs); }
    void showMsgs(float showTime, const std::vector<std::string>& msgs);

    using Component::get;
    /// The one on, below or beside `owner`, else a new one on it.
    static Ref<Message> get(const Ref<Component>& owner);

    void onPrepareAwake();
    static void describe(Class<Message>& c);

private:
    Routine showE(std::string msg, float showTime);

    /// Those that show or wait: a toast that says the same again is not added.
    std::vector<std::string> _texts;
};

}  // namespace mavu
