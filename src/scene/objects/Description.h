#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/text/TextSettings.h"

namespace mavu {

/// A label in the scene, made of its object's name and up to three more lines.
class Description : public Component {
public:
    Ref<Transform> target;  ///< What it hovers over.
    std::string descriptionA, descriptionB, descriptionC;

    void initDescription();
    /// Its settings were edited. That counts only in a template, where a scene is being prepared.
    void onValidate();

    static void describe(Class<Description>& c);
};

/// The look of the labels below it.
class DescriptionConfig : public Component {
public:
    float upOffset = 1.75f;  ///< Metres above the target.
    TextAlignment alignment = TextAlignment::Center;
    TextAnchor anchor = TextAnchor::UpperCenter;
    float characterSize = 0.25f;
    Color color = Color::white;
    std::string layer;  ///< By name. This hides `SceneNode::layer`.
    float angleY = 0;

    /// Passes the edit on to its labels.
    void onValidate();

    static void describe(Class<DescriptionConfig>& c);
};

}  // namespace mavu
