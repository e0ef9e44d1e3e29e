#pragma once

#include "workspace/main/QmMainPanel.h"

namespace mavu {

/// Switches the parts of the day's sky, and plays or scrubs its hour.
class QmSkyPanel : public TBasePanelSingleton<QmSkyPanel>, public QmMainPanel::IReset {
public:
    /// More than two children of the sky are active, the lights included.
    bool playEnable() const;
    /// Follows a change of a part.
    void skyActive();
    /// Resets the sky, and light A, which it drives.
    void _reset();
    void doReset() override;

    void onPanelVisible(bool v);
    void on_time_updateUI(Ref<Slider> s);
    void on_time(Ref<Slider> s);
    void on_time_begin();
    void on_time_end();
    void on_play_updateUI(Ref<Toggle> t);
    void on_play(Ref<Toggle> t);
    void on_defaultSky_updateUI(Ref<Toggle> t);
    void on_defaultSky(Ref<Toggle> t);
    void on_clouds_updateUI(Ref<Toggle> t);
    void on_clouds(Ref<Toggle> t);
    void on_atmosphere_updateUI(Ref<Toggle> t);
    void on_atmosphere(Ref<Toggle> t);
    void on_sssmc_updateUI(Ref<Toggle> t);
    void on_sssmc(Ref<Toggle> t);

    static void describe(Class<QmSkyPanel>& c);

private:
    void followTime(bool follow);
    Routine followTimeE();

    bool isPlaying = false;  ///< Before the time slider was grabbed.
    Ref<Toggle> _clouds, _atmosphere, _sssm;
};

}  // namespace mavu
