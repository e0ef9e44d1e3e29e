#pragma once

#include "engine/core/Layers.h"
#include "foundation/TSingleton.h"

namespace mavu {

class Material;
class Shader;
class Sprite;

/// The look of handles and markers, and the settings that the host sends with each model.
class QmConfig : public TSingleton<QmConfig> {
public:
    static constexpr float IconSize = 160;  ///< Pixels of a thumbnail's longer side.
    static constexpr int JpgQuality = 100;
    /// The tag of renderers that keep their material whatever set is chosen.
    static constexpr std::string_view NoChangeMaterial = "NoMat";

    Ref<Transform> handIconPrefab;
    float helperSize2CameraScale = 0.075f;
    Ref<Material> helpLineMaterial;
    float helpLineWidth = 0.005f;
    Color helpLineColor = Color::white;
    bool showHelperName = false;
    Ref<Shader> noZShader;
    std::string resourceURL, userName;
    bool gentlemanMode = false;
    bool pcMode = false;
    bool optimize = false;
    float rotationMoveScale = 1;  ///< Degrees of a bone for each pixel of a drag.
    Ref<Sprite> selectorIcon;
    Ref<Material> selectorIconMat;

    int defaultLayer() const { return Layer::Default; }
    int outlineLayer() const { return Layer::Outline; }
    int helperLayer() const { return Layer::Helper; }

    static void describe(Class<QmConfig>& c);

protected:
    void onCreate() override;
};

/// Hides its object if gentleman mode is on when it is created.
class QmHideModel : public Component {
protected:
    void onCreate() override { setActive(!QmConfig::singleton()->gentlemanMode); }
};

}  // namespace mavu
