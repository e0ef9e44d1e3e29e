#pragma once

#include "workspace/browsers/QmActorRowsPanel.h"

namespace mavu {

/// Lists the actor's poses and gives the picked one to every actor that is visible and unlocked.
class QmPosePanel2 : public QmActorRowsPanel<QmPosePanel2, QmActor::PoseInfo> {
public:
    QmPosePanel2() : QmActorRowsPanel(&QmActor::poseInfos, &QmActor::PoseInfo::pose) {}

    /// Leaves the animation mode on; the actors capture the pose a moment later.
    void playPose(const QmActor::PoseInfo& info);
    void onPanelVisible(bool v);

    static void describe(Class<QmPosePanel2>& c);

private:
    void pick(const QmActor::PoseInfo& info) override { playPose(info); }
    bool isCurrent(const std::string& pose) const override;
    std::string iconFolder() const override { return "poseIcon/" + qmActor->iconFirstName; }
};

/// A page with nothing to show: the outliner lists the parts of a face.
class QmFacePanel : public TBasePanelSingleton<QmFacePanel> {};

}  // namespace mavu
