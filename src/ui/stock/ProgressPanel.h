#pragma once

#include "ui/panels/TBasePanelSingleton.h"

namespace mavu {

class IValue;
class Text;

/// A full screen that shows how far a load has come. Unset references are found below "view".
class ProgressPanel : public TBasePanelSingleton<ProgressPanel> {
public:
    Ref<Text> text;
    Ref<Component> bar;  ///< It, or another component of its object, is an `IValue`.
    Ref<IValue> iBar;
    Ref<Text> infoText;
    Ref<Transform> _quit;
    bool quit = false;  ///< The quit button was pressed; whoever loads must look.
    Ref<Transform> _next, _back;
    std::string progressTextFormat;  ///< With "{0}" for the percentage; translated if it has an entry.

    /// 0 to 1.
    void setProgress(float progress);
    void setProgressText(const std::string& percentage);
    void setProgressBar(float value);
    void setInfo(const std::string& info);
    void showQuitButton() { switchOn(_quit); }
    void showNextButton() { switchOn(_next); }
    void showBackButton() { switchOn(_back); }
    void fadeInNextPanel() { send("on_next", {}, Receiver::Required); }
    void fadeInBackPanel() { send("on_back", {}, Receiver::Required); }
    /// Fades in and shows the floats that `enumerator` yields, one a frame. Ending below 1 goes back.
    void play(Routine enumerator, const std::string& format, bool autoFadeInNextPanel) {
        startRoutine(playE(enumerator, format, autoFadeInNextPanel));
    }

    void onViewLoadComplete();
    void onPanelVisible(bool v);
    void on_quit() { quit = true; }
    static void describe(Class<ProgressPanel>& c);

private:
    void switchOn(const Ref<Transform>& button);
    Routine playE(Routine enumerator, std::string format, bool autoFadeInNextPanel);
};

}  // namespace mavu
