#pragma once

#include "engine/io/Bytes.h"
#include "scene/archive/QmNodeArchive.h"
#include "scene/camera/QmCamera.h"

namespace mavu {

class Texture2D;

/// Saves the slots, the bloom switch and the background picture, which goes into a file beside the archive.
class QmCameraArchive : public QmNodeArchive {
public:
    struct J : QmNodeArchive::J {
        std::optional<std::vector<QmCamera::CameraData>> cameraDatas;
        bool bloom = false;
        int curCameraDataIndex = 0;
        bool bgImageEnable = false;
        Vector3 bgImagePositon, bgEulerAngles, bgImagelScale;

        static void describe(Class<J>& c);
    };

    /// Whether the next load shows the record's view, or only stores its slots. Every load switches it on again.
    static bool date2CameraEnable() { return !*keepsView; }
    static void setDate2CameraEnable(bool value) { *keepsView = !value; }
    static std::string picturePath(std::string archivePath);

    std::string saveJson() override;
    void loadJson(const std::string& json) override;

private:
    void savePicture(const Ref<Texture2D>& picture, const std::string& path);

    static inline Global<bool> keepsView;
    /// The picture as last encoded: every auto-save writes it, and it seldom changes.
    Bytes png;
    uint64_t pngVersion = 0;
};

}  // namespace mavu
