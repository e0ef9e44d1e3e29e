#pragma once

#include "ui/panels/TBasePanelSingleton.h"

namespace mavu {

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
    /// Gives a routine whose last value is an `ExportDate`.
    std::function<Routine(MediaType)> exportHandle;

    /// `name` may be any typed text; `type` has its dot.
    static std::string getExportPath(const std::string& name, const std::string& type);
    static std::string getScreenshotPath(const std::string& name, const std::string& type);
};

}  // namespace mavu
