#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// The text of the first UI text or 3D text on or below a node, inactive ones included. A missing one is logged.
struct TextEx {
    using Node = const Ref<SceneNode>&;

    /// Prefers a UI text, unless `tm` itself is a 3D text.
    static void autoSetText(Node tm, const std::string& text);
    static void autoSetText(Node tm, int i) { autoSetText(tm, toText(i)); }
    static void autoSetText(Node tm, float f) { autoSetText(tm, toText(f)); }
    /// Prefers a 3D text.
    static std::string autoGetTextString(Node tm);
    /// Both raise an error for a text that is no number.
    static int autoGetText2Int(Node tm);
    static float autoGetText2Float(Node tm);

    /// The same below the path `hierarchy`. A missing path is logged, and reads as "" or 0.
    static void autoSetText(Node c, std::string_view hierarchy, const std::string& text);
    static void autoSetText(Node c, std::string_view hierarchy, int i) { autoSetText(c, hierarchy, toText(i)); }
    static void autoSetText(Node c, std::string_view hierarchy, float f) { autoSetText(c, hierarchy, toText(f)); }
    static std::string autoGetTextString(Node c, std::string_view hierarchy);
    static int autoGetText2Int(Node c, std::string_view hierarchy);
    static float autoGetText2Float(Node c, std::string_view hierarchy);

    /// Reserved: both only log an error.
    static void autoSetTexts(Node c, const std::vector<std::string>& texts);
    static std::vector<std::string> autoGetTexts(Node c);
};

}  // namespace mavu
