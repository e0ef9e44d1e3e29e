#pragma once

#include <string>

namespace mavu {

/// Facts for the log.
struct SystemInfo {
    std::string deviceModel, deviceName, operatingSystem, processorType;
    std::string graphicsName, graphicsVendor, graphicsVersion, shaderVersion;  ///< Empty without a window.
    int processorCount = 0;
    int memoryMiB = 0;
};

/// Services of the system around the window. Without a window on a display they stay inside the process, so that
/// tests do not overwrite the user's clipboard.
class Desktop {
public:
    static std::string clipboard();
    static void setClipboard(const std::string& text);

    /// The user's first language, such as "en", "zh_CN" or "zh_TW".
    static std::string language();
    static SystemInfo systemInfo();
};

}  // namespace mavu
