#pragma once

#include "engine/widgets/RectTransform.h"
#include "foundation/TSingleton.h"

namespace mavu {

/// One first-use bubble. It points at a control and bounces it. How often it may still appear lasts from run to run.
class TipsBubblesHandler : public Component {
public:
    /// What a tap on the target does.
    enum class Handle { None, SelectActor };

    Ref<RectTransform> target;
    bool pointToTarget = false;  ///< It stands on the middle of the target.
    int showCount = 1;
    Ref<TipsBubblesHandler> next;
    Handle handle = Handle::None;

    /// Of its preference.
    std::string key() const { return concat(transform()->parent()->name(), "/", name()); }
    /// Asking uses up one appearance.
    bool showEnable();
    void show();
    void deletePlayerPrefs();
    /// Once it has no appearance left.
    void autoDestroyGO();

    void on_i_know();
    void on_clickTarget();

    static void describe(Class<TipsBubblesHandler>& c);

protected:
    void onDisable() override;

private:
    Routine bounceE();
    void followTarget();
    void tapTarget();
};

/// The layer whose children are the bubbles. One shows at a time, and only over the default mannequin.
class TipsBubbles : public TSingleton<TipsBubbles> {
public:
    static constexpr float fadeTime = 0.25f;

    float targetBounceTime = 1;     ///< Real seconds.
    float targetBounceSize = 1.2f;  ///< The target's largest scale.
    Ref<TipsBubblesHandler> vCurTips;

    /// `key` names the bubble. Without a `target` it keeps its own.
    void show(const std::string& key, const Ref<RectTransform>& target = nullptr);
    /// Closes the current bubble and shows the one that follows it.
    void next();
    /// Has every bubble appear once more, in one chain.
    void showAll();
    void deletePlayerPrefs();
    void test() { show(transform()->child(0)->name()); }

    void onPrepareAwake() override;
    static void describe(Class<TipsBubbles>& c);

private:
    std::vector<Ref<TipsBubblesHandler>> bubbles() const {
        return getAllInChildren<TipsBubblesHandler>(Inactive::Include);
    }
    /// On the UI root, since the layer is switched off between bubbles. It ends the fade before it.
    void startFade(Routine routine);
    Routine fadeInE();
    Routine nextE();

    Routine fade;
};

}  // namespace mavu
