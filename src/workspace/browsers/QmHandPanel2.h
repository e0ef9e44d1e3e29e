#pragma once

#include "workspace/browsers/QmActorRowsPanel.h"

namespace mavu {

/// Lists the actor's hand poses and gives the picked one to one hand of every actor that is visible and unlocked.
class QmHandPanel2 : public QmActorRowsPanel<QmHandPanel2, QmActor::HandInfo> {
public:
    QmActor::HandEmun handEmun = QmActor::HandEmun::Left;

    QmHandPanel2() : QmActorRowsPanel(&QmActor::handInfos, &QmActor::HandInfo::hand) {}

    void play(const QmActor::HandInfo& info);
    void onPanelVisible(bool v);

    static void describe(Class<QmHandPanel2>& c);

private:
    void pick(const QmActor::HandInfo& info) override { play(info); }
    bool isCurrent(const std::string& hand) const override;
    std::string iconFolder() const override { return "handIcon/"; }
};

}  // namespace mavu
