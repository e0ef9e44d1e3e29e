#pragma once

#include <utility>

#include "engine/math/Color.h"

namespace mavu::Lumbrix::Utils {

/// Hue, saturation and value run from 0 to 1.
struct ColorUtil {
    /// A hue outside [0, 1) gives black.
    static void HsvToRgb(float h, float s, float v, float& r, float& g, float& b);
    static Color HsvToRgb(float h, float s, float v);
    /// Black has the hue -1, and any other grey 0.
    static void RgbToHsv(float r, float g, float b, float& h, float& s, float& v);
    /// A bright colour whose hue is well apart from that of the one before.
    static Color32 GetRandomColor();
};

}  // namespace mavu::Lumbrix::Utils
