#pragma once

#include "drawing/Lumbrix.h"
#include "drawing/engine/filters/Filter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace mavu::Lumbrix::Tools {

/// One brush, an asset of "brushes/": its filter chain, its variants, and what the user has set for it.
class Brush : public Entity {
public:
    struct BrushTextureInfo {
        Ref<Texture> texture;
        Ref<Texture> icon;

        Ref<Texture> getIcon() const { return icon ? icon : texture; }
        static void describe(Class<BrushTextureInfo>& c);
    };

    struct BrushMaterialInfos {
        Ref<Material> material;
        /// The copy that is drawn with.
        Ref<Material> materialIns;
        bool oneDrawMode = true;
        Ref<Texture> icon;

        Ref<Texture> getIcon() const { return icon ? icon : material->mainTexture(); }
        static void describe(Class<BrushMaterialInfos>& c);
    };

    /// The user's settings, as the brush's file holds them.
    struct BrushArchive {
        float size = 0.25f;
        float pressureWeights = 0.5f;
        int brushMaterialIndex = 0;
        int brushTextureIndex = 0;
        float brushRotation = 0;
        float offsetRadius = 0;
        float spacingScale = 0.1f;

        BrushArchive() = default;
        explicit BrushArchive(const Brush& brush);
        /// Applies them.
        void get(Brush& brush) const;
        static void describe(Class<BrushArchive>& c);
    };

    std::vector<Ref<IFilter>> Filters;
    Ref<IFilter> StartFilter;
    Ref<RenderSwatch> renderSwatch;
    /// A translation key.
    std::string bName;
    /// A white stroke on nothing, to be tinted.
    Ref<Sprite> icon;
    /// The size of a mark at `size` 0 and 1, in pixels of the paper.
    Vector2 minMeshSize{1, 1};
    Vector2 maxMeshSize{200, 200};
    /// The stroke is gathered apart and laid on the canvas when it ends.
    bool oneDrawMode = true;
    bool straightLine = false;
    /// Whether the sliders for spacing, rotation and radius are offered.
    bool lineSetting = false;
    bool rotationSetting = false;
    bool radiusSetting = false;
    std::vector<BrushTextureInfo> brushTextureInfos;
    /// A chosen texture also becomes the material's "_BlurTex".
    bool apple2BlurTexture = false;
    std::vector<BrushMaterialInfos> brushMaterialInfos;
    Ref<Mesh> mesh;
    /// Both from 0 to 1.
    float size = 0.2f;
    float pressureWeights = 0.5f;
    BrushArchive _default;

    /// Makes its materials and reads the user's settings.
    void init();
    bool initialized() const { return bool(renderSwatch); }

    Vector2 meshSize() const { return lerp(minMeshSize, maxMeshSize, size); }
    Color color() const;

    template <class T>
    Ref<T> getFilter() const {
        for (const Ref<IFilter>& filter : Filters)
            if (Ref<T> match = filter.template as<T>()) return match;
        return nullptr;
    }

    Ref<Texture2D> curBrushTexture() const;
    void setCurBrushTexture(const Ref<Texture>& texture);
    int curBrushTextureIndex() const;
    void setCurBrushTextureIndex(int value);
    Ref<Material> curBrushMaterial() const;
    void setCurBrushMaterial(Ref<Material> material);
    int curBrushMaterialIndex() const;
    void setBrushMaterial(int index);

    void read();
    void save() const;
    void reset() { _default.get(*this); }
    static std::string brushArchiveFolder();
    std::string brushArchivePath() const;

    static void describe(Class<Brush>& c);
};

}  // namespace mavu::Lumbrix::Tools
