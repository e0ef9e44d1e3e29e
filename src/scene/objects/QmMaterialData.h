#pragma once

#include "foundation/TSingleton.h"

namespace mavu {

class Material;
class Texture;

/// A colour property of a shader, or "outline_info": four outline values packed so that a picker can edit them.
struct KeyColor {
    std::string key;
    Color color;

    bool operator==(const KeyColor&) const = default;
    static void describe(Class<KeyColor>& c);
};

/// Catalogue rows that only head a group are named with this, followed by the group.
inline constexpr std::string_view titleRowPrefix = "____title:";

/// The application's own materials, which any item can wear.
class QmMaterialData : public TSingleton<QmMaterialData> {
public:
    struct MaterialInfo {
        std::string _name;
        std::string type = "角色";  ///< Its group.
        Ref<Texture> icon;
        Ref<Material> material;
        std::vector<KeyColor> resetColors;
        bool title = false;

        std::string name() const;
        static void describe(Class<MaterialInfo>& c);
    };

    /// From its creation on, with a title row before each run of one group.
    std::vector<MaterialInfo> materialInfos;
    std::vector<std::string> shaderColorKeywords;

    /// Logs a missing one.
    const MaterialInfo* getMaterialInfo(const std::string& mName) const;

    static void describe(Class<QmMaterialData>& c);

protected:
    void onCreate() override;
};

}  // namespace mavu
