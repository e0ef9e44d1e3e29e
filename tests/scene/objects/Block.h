/*
 * Supplies a minimal scene item for tests, built from scene data under the object root, which
 * answers the base class with fixed values: it can be deleted and scaled, but neither bound nor
 * animated.
 */
#pragma once

#include "engine/core/SceneData.h"
#include "scene/objects/QmBaseObject.h"
#include "scene/objects/QmSceneRoot.h"

namespace mavu {

/// The plainest item there can be.
class Block : public QmBaseObject {
public:
    /// `model` lists the children of its "model", as scene data.
    static Ref<Block> create(Vector3 position,
                             std::string_view model = "[{MeshFilter: {mesh: cube}, MeshRenderer: {material: lit}}]") {
        const auto object = SceneData::parse(concat("{name: block, children: [{name: model, children: ", model, "}]}"),
                                             {.parent = QmSceneRoot::singleton()->objectRoot()});
        object->transform()->setPosition(position);
        // The component comes last, when the model children exist and the position is set, so
        // anything it does on being added finds the finished item.
        return object->add<Block>();
    }

    std::string ol_name() const override { return name(); }
    std::string ol_tag() const override { return {}; }
    Ref<Sprite> ol_icon() const override { return nullptr; }
    bool deleteEnable() const override { return true; }
    bool bindEnable() const override { return false; }
    bool objectAnimationEnable() const override { return false; }
    bool scaleEnable() const override { return true; }
};

}  // namespace mavu
