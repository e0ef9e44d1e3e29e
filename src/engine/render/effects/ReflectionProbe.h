#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/render/Fingerprint.h"

namespace mavu {

/// Says what metal mirrors: the sky and the layers of its mask, seen from its position. Without one it is the sky.
class ReflectionProbe : public Component {
public:
    static void describe(Class<ReflectionProbe>& c);

    /// Has the surroundings photographed again, as soon as something mirrors them.
    void renderProbe() { version_ = nextVersion(); }
    uint64_t version() const { return version_; }

    LayerMask cullingMask = LayerMask::of(Layer::Scene);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    uint64_t version_ = nextVersion();
};

}  // namespace mavu
