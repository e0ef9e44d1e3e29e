#pragma once

#include "workspace/main/QmMainPanel.h"

namespace mavu {

/// Chooses the current slot's lens and its field of view. Nothing can be selected while it is open.
class QmCameraPanel : public TBasePanelSingleton<QmCameraPanel>, public QmMainPanel::IReset {
public:
    void on_CP(int index);
    /// Goes back to the plain lens.
    void quitCamera();
    void doReset() override;

    void onViewLoadComplete();
    void onCreateActorComplete() {}
    void onActorQuit() { on_CP(0); }
    void onPanelVisible(bool v);
    /// A toggle's sibling index is its lens.
    void on_CP(Ref<Toggle> t);
    void on_CP_updateUI(Ref<Toggle> t);
    void on_fov(Ref<Slider> s);
    void on_fov_updateUI(Ref<Slider> s);

    static void describe(Class<QmCameraPanel>& c);

private:
    Ref<Slider> slider() const;
    void fitSlider();
};

}  // namespace mavu
