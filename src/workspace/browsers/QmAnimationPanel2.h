#pragma once

#include "workspace/browsers/QmActorRowsPanel.h"

namespace mavu {

/// Lists the actor's animations, and plays, stops and steps the picked one. The frame at which it stops can be edited
/// once the page is closed.
class QmAnimationPanel2 : public QmActorRowsPanel<QmAnimationPanel2, QmActor::AnimationInfo> {
public:
    QmAnimationPanel2() : QmActorRowsPanel(&QmActor::animationInfos, &QmActor::AnimationInfo::animation) {}

    /// Whether the view rides on the first actor's camera node.
    bool animationCameraEnable() const;

    void playAnim(const QmActor::AnimationInfo& info);
    void on_playFrame(Ref<Toggle> t);
    void on_playFrame_updateUI(Ref<Toggle> t);
    void on_backFrame() { stepFrame(true); }
    void on_nextFrame() { stepFrame(false); }
    void onPanelVisible(bool v);

    static void describe(Class<QmAnimationPanel2>& c);

private:
    void pick(const QmActor::AnimationInfo& info) override { playAnim(info); }
    bool isCurrent(const std::string& animation) const override {
        return qmActor && animation == qmActor->curAnimation;
    }
    std::string iconFolder() const override { return "animationIcon/" + qmActor->iconFirstName; }
    void stepFrame(bool back);

    std::vector<Ref<QmActor>> bs;  ///< Those that were started while the page showed.
    Ref<Toggle> _playFrame_toggle;
};

}  // namespace mavu
