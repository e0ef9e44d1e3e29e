#pragma once

#include "host/screens/HostScreens.h"

namespace mavu {

/// The front door: models, saved archives, settings and help. During a visit it has only the last two.
class Launcher : public HostScreen {
public:
    /// `error` is why the last model did not open, if it did not.
    void showModels(const std::string& error);
    void showSettings();
    void showHelp(const std::string& page);
    void dismiss() override;

protected:
    void onCreate() override;

private:
    void choose(const std::string& page);
    void turnTo(const std::string& page);
    void listModels();
    void listArchives();
};

}  // namespace mavu
