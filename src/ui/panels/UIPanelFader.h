#pragma once

#include "engine/core/Component.h"
#include "tween/Equations.h"

namespace mavu {

class Tween;
class UIPanel;

/// Work that must be done before its panel fades in.
class IOnLoadUI {
public:
    virtual Routine onLoadUI() = 0;

protected:
    ~IOnLoadUI() = default;
};

/// Names a panel that fades in and out together with the one that carries it.
class IUIPanelBinding {
public:
    virtual Ref<UIPanel> getTarget() = 0;

protected:
    ~IUIPanelBinding() = default;
};

class UIPanelBinding : public Component, public IUIPanelBinding {
public:
    Ref<UIPanel> target;

    Ref<UIPanel> getTarget() override { return target; }
    static void describe(Class<UIPanelBinding>& c);
};

/// On the UI root it runs every fade, in real time and with the input off. On a panel it only gives that panel its own
/// easings and alpha option.
class UIPanelFader : public Component {
public:
    enum class FadeState { None, Fadeout, Fadein };

    float fadeOutTime = 0.5f;
    float fadeInTime = 0.8f;
    bool alphaEanbled = false;
    Equations::Enum fadeInEquation = Equations::Enum::outCubic;
    Vector3 fadeInDis{0, 0, 50};  ///< A panel comes in from minus this, in canvas units.
    Equations::Enum fadeOutEquation = Equations::Enum::inCubic;
    Vector3 fadeOutDis{0, 0, 50};

    float fadeTime() const { return fadeOutTime + fadeInTime; }
    FadeState getFading(int channel) const;
    /// The input follows the last change on any channel.
    void setFading(int channel, FadeState state);
    bool anyFading() const;

    StartedRoutine In(const Ref<UIPanel>& panel) { return startRoutine(_InA(panel)); }
    /// Null when the panel is hidden. While its channel fades, it waits for that fade and then goes out if it shows.
    StartedRoutine Out(const Ref<UIPanel>& panel);
    StartedRoutine Out(int channel);
    void audioIn(const Ref<UIPanel>& panel) const;
    void audioOut(const Ref<UIPanel>& panel) const;
    static std::vector<Ref<UIPanel>> getUIBindingTargets(const Ref<UIPanel>& panel);

    static void describe(Class<UIPanelFader>& c);

private:
    Routine _InA(Ref<UIPanel> panel);
    Routine _InB(Ref<UIPanel> panel);
    StartedRoutine outIfVisible(const Ref<UIPanel>& curPanel);
    Routine outAfterFade(Ref<UIPanel> panel);
    Routine _Out(const Ref<UIPanel>& panel);
    Routine waitForToast();
    int freeChannel() const;
    const UIPanelFader& styleOf(const Ref<UIPanel>& panel) const;
    void initTweenIn(const Tween& tween, const Ref<UIPanel>& panel) const;
    void initTweenIn2(const Tween& tween, const Ref<UIPanel>& panel) const;
    void initTweenOut(const Tween& tween, const Ref<UIPanel>& panel) const;
    void initTweenOut2(const Tween& tween, const Ref<UIPanel>& panel) const;

    std::vector<FadeState> vFadeEnums;
};

}  // namespace mavu
