#pragma once

#include "host/screens/HostScreens.h"

namespace mavu {

/// Lets the user choose PNG and JPG files. However it ends, the one who asked is answered, once.
class Picker : public HostScreen {
public:
    using Choice = std::vector<std::string>;

    /// Starts in the folder, or in the nearest one above it that exists.
    void ask(std::string folder, bool several, std::function<void(const Choice&)> answered);
    void answer(Choice paths);
    void close() override { answer({}); }

protected:
    void onCreate() override;
    void onLateFrame() override;

private:
    void browse(const std::string& folder);
    void choose(const std::string& path);

    std::string folder_;
    bool several_ = false;
    Choice chosen_;
    std::function<void(const Choice&)> answered_;
};

}  // namespace mavu
