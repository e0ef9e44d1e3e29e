#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// Hides a foot's own meshes while a prop, such as a shoe, is bound to it.
class QmActor_ch_001_rig_onBindSwich : public Component {
public:
    std::vector<std::string> LeftFoots{"LFoot_geo",    "LToes_geo",    "polySurface15",
                                       "ch002_28_geo", "ch002_27_geo", "ch002_26_geo"};
    std::vector<std::string> RightFoot{"RFoot_geo",    "RToes_geo",    "polySurface26",
                                       "ch002_50_geo", "ch002_49_geo", "ch002_48_geo"};

    Routine onBindSwich();
    static void show(const Ref<Transform>& t, bool v);

    static void describe(Class<QmActor_ch_001_rig_onBindSwich>& c);

private:
    void refreshFoot(std::string_view bone, const std::vector<std::string>& meshNames);
};

}  // namespace mavu
