#pragma once

#include "foundation/NodusEx.h"
#include "foundation/TSingleton.h"

namespace mavu {

/// The loading indicator. It shows while any `Using` is open, with a line for each.
class MiniLoading : public TSingleton<MiniLoading> {
public:
    static constexpr float fadeTime = 0.25f;

    /// Open until it is disposed or goes out of scope.
    class Using {
    public:
        /// `text` is translated if it has an entry.
        Using(std::string text, bool lockScreen);
        Using(const Using&) = delete;
        ~Using();

        void Dispose();
        /// 0 to 1.
        void setProgress(float v) { progress = formatNumber(v, "P0"); }

        std::string text, progress;
        bool lockScreen;  ///< A change shows when the next scope opens or ends.

    private:
        friend class MiniLoading;
        Ref<MiniLoading> shownOn;
    };

    void visible(Using& u, bool v);
    /// Ends the first scope with that text.
    void clear(const std::string& text);
    bool showing() const;
    std::string allText() const;
    bool allLockScreen() const;
    void setText(const std::string& text);
    void setLockScreen(bool locked) { NodusEx::setActive(this, "lockScreen", locked); }
    /// Counts to 100 % with the screen locked.
    void test();

    void onPrepareAwake() override;
    static void describe(Class<MiniLoading>& c);

protected:
    void onFixedStep() override { setText(allText()); }

private:
    Routine visibleE();

    std::vector<Using*> usings;
};

}  // namespace mavu
