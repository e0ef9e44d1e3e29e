#pragma once

#include "ui/panels/TBasePanelSingleton.h"

namespace mavu {

class RawImage;
class VideoPlayer;

/// Plays one of the tutorial clips over a blurred view of the scene.
class QmVideoPanel : public TBasePanelSingleton<QmVideoPanel> {
public:
    std::string url;  ///< The clip's name.

    void Play();
    void Pause();
    void Stop();

    void onPanelVisible(bool v);
    static void describe(Class<QmVideoPanel>& c);

private:
    Ref<VideoPlayer> player() const;
    Ref<RawImage> display() const;
    void showBackdrop(bool v);
};

/// Plays a clip in its child "view/video" whenever it is enabled.
class QmVideoPlay : public Component {
public:
    std::string url;  ///< The clip's name; the object's own unless set.

    static void describe(Class<QmVideoPlay>& c) { c.field("url", &QmVideoPlay::url); }

protected:
    void onCreate() override;
    void onEnable() override;
};

/// Has the button beside it open the video panel.
class QmVideoPlayButton : public Component {
public:
    std::string _url;

    /// The clip's name: `_url`, or else that of the row in which the button lies two levels deep.
    std::string url() const { return _url.empty() ? transform()->parent()->parent()->name() : _url; }

    static void describe(Class<QmVideoPlayButton>& c) { c.field("_url", &QmVideoPlayButton::_url); }

protected:
    void onCreate() override;
};

}  // namespace mavu
