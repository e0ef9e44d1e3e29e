#pragma once

#include "host/screens/HostScreens.h"
#include "host/store/Album.h"

namespace mavu {

/// Asks for the size of a new painting.
class CanvasDialog : public HostScreen {
public:
    std::function<void(int width, int height)> chosen;

protected:
    void onCreate() override;
    void onLateFrame() override;

private:
    /// None unless the field holds a side that a canvas may have.
    std::optional<int> side(const std::string& field) const;
};

/// Shows a painting's reference, and lets the user choose the pictures before and behind the scene.
class PaintingDialog : public HostScreen {
public:
    void edit(const HostPainting& painting, std::function<void(const HostPainting&)> done);
    void dismiss() override;

private:
    void bindLayer(const std::string& slot, std::string HostPainting::*picture);
    Routine showLayer(std::string slot, std::string path);

    HostPainting painting_;
    std::function<void(const HostPainting&)> done_;
};

}  // namespace mavu
