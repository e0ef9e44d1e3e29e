#pragma once

#include "scene/objects/IOutlineObject.h"
#include "scene/objects/QmMaterialData.h"

namespace mavu {

class QmBaseHelper;
class QmSelector;
class Renderer;
class Shader;

/// A whole item of the scene: an actor, a prop, a sky or a bubble. Its child "model" holds what is drawn, its child
/// "selector" the marker by which it is picked. It wears one of its own material sets or one from the catalogue.
class QmBaseObject : public Component, public IOutlineObject {
public:
    using KeyColor = mavu::KeyColor;
    using Materials = std::vector<Ref<Material>>;

    struct SubMaterialInfo {
        Ref<Renderer> renderer;
        Materials materials;

        static void describe(Class<SubMaterialInfo>& c);
    };
    struct MaterialInfo {
        std::string name;
        std::string type = "角色";  ///< Its group.
        Ref<Texture> icon;
        std::vector<SubMaterialInfo> subMaterialInfos;
        std::vector<KeyColor> colors;  ///< What a reset goes back to.
        bool title = false;

        static void describe(Class<MaterialInfo>& c);
    };
    /// The user's key colours for one set.
    struct MaterialColor {
        std::string name;
        std::vector<KeyColor> colors;

        static void describe(Class<MaterialColor>& c);
    };

    static constexpr const char* defaultMaterialName = "颜色材质";
    static constexpr const char* outlineKey = "outline_info";

    bool _ol_visible = true;
    bool _ol_lock = false;
    /// Its handles, as found at its creation.
    std::vector<Ref<QmBaseHelper>> subCtrls;
    std::string curMaterialInfoName;
    std::vector<MaterialInfo> materialInfos;
    std::vector<MaterialColor> materialColors;

    bool ol_visible() const final { return _ol_visible; }
    void setOl_visible(bool value) final;
    bool ol_lock() const override { return _ol_lock; }
    void setOl_lock(bool value) override;
    bool lockEnable() const override { return true; }
    bool isPlaying() const override { return false; }
    Vector3 scale() const override { return transform()->localScale(); }
    /// Always uniform: the mean of the three, within 0.1 to 10.
    void setScale(Vector3 value) override;
    Vector3 center() const override { return transform()->position(); }
    void ol_select(CtrlType mode) final;
    void ol_unselect() final;

    Ref<QmSelector> selector() const;
    void tempSetSubCtrlVisible(bool v, CtrlType mode, const Ref<QmBaseHelper>& without);

    /// Those that take part in material changes.
    std::vector<Ref<Renderer>> renderers() const;
    void buildDefaultMaterialInfo();
    /// A variant keeps the textures and colours of the present materials.
    void buildMaterialInfo(const std::vector<Ref<Shader>>& shaders);
    void buildMaterialInfo(const Ref<Shader>& shader, const Ref<Texture>& icon, const std::string& name);
    /// Without `mats` each renderer keeps its own; a negative `index` appends the set.
    void buildMaterialInfo(const std::optional<Materials>& mats, const Ref<Texture>& icon, const std::string& name,
                           int index);

    /// Own sets come before the catalogue.
    virtual void setMaterialInfo(const std::string& name);
    virtual void setActorBuiltinMaterialInfo(int index);
    virtual void setAppBuiltinMaterialInfo(const QmMaterialData::MaterialInfo& info);
    /// Counts the own sets and then the catalogue, title rows included.
    int getMaterialInfoIndex() const;

    /// Made from the materials on first use. The reference lasts until `materialColors` changes.
    MaterialColor& getCurMaterialColor();
    /// Both take a record of the present set only.
    void setMaterialColor(const MaterialColor& mc);
    void resetMaterialColor(const MaterialColor& mc);
    void setMaterialCull(int cull);
    int getMaterialCull() const;
    void clearMaterialMap();

    static void describe(Class<QmBaseObject>& c);

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void showSelector();
    MaterialColor* findCurMaterialColor();
    std::vector<KeyColor> defaultKeyColors() const;
    /// What the present own set gives that renderer, or for null its first; none under a catalogue material.
    std::vector<KeyColor> sourceKeyColors(const Ref<Renderer>& renderer) const;
    void applyKeyColors();
    Ref<Material> getMaterial(const Ref<Texture>& t, const Ref<Material>& s);

    std::map<Ref<Texture>, Ref<Material>> _materialMap;
    Materials variantMaterials;
};

}  // namespace mavu
