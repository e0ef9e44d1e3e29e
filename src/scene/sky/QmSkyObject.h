#pragma once

#include "scene/archive/QmNodeArchive.h"
#include "scene/objects/QmBaseObject.h"
#include "scene/objects/QmObjectData.h"

namespace mavu {

/// A sky from the catalogue, whose material replaces the skybox. There is one at most; choosing it again removes it.
class QmSkyObject : public QmBaseObject {
public:
    std::string objName, tagName;
    Ref<Sprite> _ol_icon;
    Ref<Material> skyMaterial;

    std::string ol_name() const override { return objName; }
    std::string ol_tag() const override { return tagName; }
    Ref<Sprite> ol_icon() const override { return _ol_icon; }
    bool lockEnable() const override { return false; }
    bool deleteEnable() const override { return true; }
    bool bindEnable() const override { return false; }
    bool objectAnimationEnable() const override { return false; }
    bool scaleEnable() const override { return false; }
    void setScale(Vector3) override {}

    void onAssetInfo(const QmObjectData::AssetInfo& assetInfo);
    /// Shows it. This hides `SceneNode::active`.
    void active();

    static void describe(Class<QmSkyObject>& c);

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    Routine removeE();
};

/// Has nothing to restore: the sky is made again from its package, and shows itself.
class QmSkyObjectArchive : public QmNodeArchive {
public:
    struct J {
        std::string sky;

        static void describe(Class<J>& c) { c.field("sky", &J::sky); }
    };

    QmObjectData::AssetInfo assetInfo;

    std::vector<std::string> createInfo() override { return assetInfo.createInfo("QmSkyObject"); }
    std::string saveJson() override;
    void loadJson(const std::string&) override {}
};

}  // namespace mavu
