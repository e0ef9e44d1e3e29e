#pragma once

#include "ui/panels/TBasePanelSingleton.h"

namespace mavu {

class Button;
class RawImage;
class Texture2D;

/// The overlay that exports a picture or an animation and offers to share it.
class QmExportPanel : public TBasePanelSingleton<QmExportPanel> {
public:
    enum class MediaType { Image, Gif, Mp4, Jpg, Png };

    /// The result of one export.
    struct ExportDate {
        std::string mediaPath, iconPath;
        /// The picture to flash as a preview; empty for none.
        std::string screenshotPath;
    };

    /// Both hold until the panel hides.
    std::vector<MediaType> exportTypes{MediaType::Image};
    /// Gives a routine whose last value is an `ExportDate`. Without one the scene is exported.
    std::function<Routine(MediaType)> exportHandle;
    /// Where the host can send each kind. A share button is named "_" and its platform.
    std::vector<std::string> imageSharePlatforms, gifSharePlatforms, mp4SharePlatforms;

    /// `name` may be any typed text; `type` has its dot. The folder is made.
    static std::string fullPath(const std::string& folder, const std::string& name, const std::string& type);
    static std::string getExportPath(const std::string& name, const std::string& type);
    static std::string getScreenshotPath(const std::string& name, const std::string& type);
    static std::string getExportIconPath(const std::string& name);

    /// Runs the handler, shows the result and hands it to the host.
    Routine export_(MediaType type);
    static Routine exportScreenshot(MediaType type);
    void setShareParam(MediaType type, const std::string& url, const std::string& icon);
    Routine showFlash(Ref<Texture2D> texture);

    void onViewLoadComplete();
    void onPanelVisible(bool v);
    Routine on_export(Ref<Button> button);
    void on_share(Ref<Button> button);

    static void describe(Class<QmExportPanel>& c);

private:
    Routine flashFile(std::string path);
    void setExporting(bool value);
    /// Leaves usable only those buttons of the row whose names are `prefix` and one of `names`.
    void offer(std::string_view row, std::string_view prefix, const std::vector<std::string>& names) const;

    bool exporting = false;
    Ref<Texture2D> screenshotTexture;
    /// What the share buttons share.
    MediaType mediaType = MediaType::Image;
    std::string mediaUrl, iconUrl;
    Ref<Transform> screenshotFlash;
    Ref<RectTransform> outline;
    Ref<RawImage> imageUI;
};

}  // namespace mavu
