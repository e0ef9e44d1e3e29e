#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// Marks an object for a package build.
class MavuBuilder : public Component {
public:
    std::string assetName;
    bool isActor = true;

    static void describe(Class<MavuBuilder>& c) {
        c.field("assetName", &MavuBuilder::assetName);
        c.field("isActor", &MavuBuilder::isActor);
    }
};

/// Two components without data or behaviour, which scene data may name.
class VyKomp : public Component {};
class SetFixedScale : public Component {};

}  // namespace mavu
