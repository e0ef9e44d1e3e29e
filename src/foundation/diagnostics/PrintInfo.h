#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// Logs facts about the application, the device and the main camera when it is created.
class PrintInfo : public Component {
public:
    void printAppInfo();
    void printSystemInfo();
    /// Nothing without a main camera.
    void printCameraInfo();
    void printAllInfo();

    static void describe(Class<PrintInfo>& c);

protected:
    void onCreate() override;
};

/// Logs the shaders of the active renderers on and below the transforms.
struct PrintAllShaderNames {
    /// Each name once.
    static void printShaderNames(const std::vector<Ref<Transform>>& transforms);
    /// One line for each renderer.
    static void printAllShaderNames(const std::vector<Ref<Transform>>& transforms);
};

}  // namespace mavu
