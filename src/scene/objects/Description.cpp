/*
 * Turns an object's name and its extra lines into the text of a label, then places and styles it.
 * The look comes from a DescriptionConfig above the label, so several labels can share one. An
 * edit of a label rebuilds that label alone, while an edit of the config runs through the labels
 * below it and applies the same template check to each.
 */
#include "scene/objects/Description.h"

#include "engine/core/Strings.h"
#include "engine/widgets/text/TextMesh.h"
#include "foundation/NodusEx.h"
#include "foundation/helpers/TextEx.h"

namespace mavu {

void Description::initDescription() {
    std::string text = replaceAll(name(), " ", "\n");
    for (const std::string& line : {descriptionA, descriptionB, descriptionC})
        if (!line.empty()) text += "\n" + line;
    // The text goes in before the config is looked up, so a label without one still shows its
    // words. The name "Red Car" with descriptionA "fast" gives three lines: Red, Car, fast.
    TextEx::autoSetText(this, text);

    const auto descriptionConfig = getInParent<DescriptionConfig>();
    if (FAILED_IF(descriptionConfig == null)) return;
    // Without a target the label stays where it is and only its look is set.
    if (target) {
        transform()->setPosition(target->position() + Vector3::up * descriptionConfig->upOffset);
        transform()->setEulerAngles({0, descriptionConfig->angleY, 0});
    }
    const auto textMesh = get<TextMesh>();
    if (FAILED_IF(textMesh == null)) return;
    textMesh->setAnchor(descriptionConfig->anchor);
    textMesh->setAlignment(descriptionConfig->alignment);
    textMesh->setCharacterSize(descriptionConfig->characterSize);
    textMesh->setColor(descriptionConfig->color);
    // A name that matches no layer gives a negative index, and the label then keeps its layer.
    if (const int index = Layer::named(descriptionConfig->layer); index >= 0) NodusEx::setLayer(this, index);
}

void Description::onValidate() {
    if (transform()->root()->object()->isTemplate()) initDescription();
}

void Description::describe(Class<Description>& c) {
    c.field("target", &Description::target);
    c.field("descriptionA", &Description::descriptionA);
    c.field("descriptionB", &Description::descriptionB);
    c.field("descriptionC", &Description::descriptionC);
    c.handler("onValidate", &Description::onValidate);
}

void DescriptionConfig::onValidate() {
    for (auto& label : getAllInChildren<Description>()) label->onValidate();
}

void DescriptionConfig::describe(Class<DescriptionConfig>& c) {
    c.field("upOffset", &DescriptionConfig::upOffset);
    c.field("alignment", &DescriptionConfig::alignment);
    c.field("anchor", &DescriptionConfig::anchor);
    c.field("characterSize", &DescriptionConfig::characterSize);
    c.field("color", &DescriptionConfig::color);
    c.field("layer", &DescriptionConfig::layer);
    c.field("angleY", &DescriptionConfig::angleY);
    c.handler("onValidate", &DescriptionConfig::onValidate);
}

}  // namespace mavu
