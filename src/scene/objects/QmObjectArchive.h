#pragma once

#include "scene/archive/QmNodeArchive.h"
#include "scene/objects/QmBaseObject.h"
#include "scene/objects/QmObjectData.h"

namespace mavu {

/// A prop's record. What it is bound to is no part of it: that is told by its path.
class QmObjectArchive : public QmNodeArchive {
public:
    struct J : QmNodeArchive::J {
        bool visible = false;
        int bindindex = 0;
        std::string materialInfoName;
        float animationNormalizedTime = 0;
        std::vector<QmBaseObject::MaterialColor> materialColors;

        static void describe(Class<J>& c);
    };

    /// What the prop was made from; empty for one built into a model.
    QmObjectData::AssetInfo assetInfo;

    void loadJson(const std::string& json) override;
    std::string saveJson() override;
    std::vector<std::string> createInfo() override { return assetInfo.createInfo("QmObject"); }
};

}  // namespace mavu
