#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <memory>

namespace mavu {

/// A material's shader and values at one moment. Copies are cheap and do not follow later changes.
class MaterialState {
public:
    struct Value {
        PropertyId id;
        Vector4 vector;  ///< a float is x; for a texture it is scale (x, y) and offset (z, w)
        Ref<Texture> texture;
    };

    Ref<Shader> shader() const { return shared_->shader; }
    int queue() const;

    /// What was set, else the shader's initial value, else zero.
    Vector4 vector(PropertyId id) const;
    /// "_Color", or white for a shader that has none.
    Color tint() const;
    Ref<Texture> texture(PropertyId id) const;
    Vector4 tiling(PropertyId id) const;

    /// True when the two differ in "_Color" at most, so that they can share a draw.
    bool sharesValuesWith(const MaterialState& other) const { return shared_ == other.shared_; }
    void fingerprint(Fingerprint& print) const;

private:
    friend class Material;

    struct Shared {
        Ref<Shader> shader;
        int queue = -1;
        std::vector<Value> values;
    };

    const Value* find(PropertyId id) const;
    Shared& edit();
    Value& edit(PropertyId id, Vector4 initial);

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    Vector4 color_;
    bool colorSet_ = false;
};

/// A shader with values for its properties. Any name can be set; one that is neither set nor declared reads zero.
/// In scene data: `{shader: lit, _Color: "#D9A384", _MainTex: textures/wood.png}`, or the path of such a file.
class Material : public Entity {
public:
    Material() = default;
    explicit Material(Ref<Shader> shader);
    static void describe(Class<Material>& c);

    /// A new material of the shader with that name.
    static Ref<Material> create(std::string_view shaderName);
    /// A new material with this one's name, shader and values.
    Ref<Material> copy() const;
    void copyPropertiesFrom(const Material& other);

    Ref<Shader> shader() const { return state_.shader(); }
    /// Keeps the values; blending and depth behaviour are the new shader's.
    void setShader(Ref<Shader> shader);

    int renderQueue() const { return state_.queue(); }
    /// -1 goes back to the shader's queue.
    void setRenderQueue(int queue);

    /// Whether the shader declares it.
    bool hasProperty(PropertyId id) const;

    float getFloat(PropertyId id) const { return state_.vector(id).x; }
    void setFloat(PropertyId id, float value) { setVector(id, {value, 0, 0, 0}); }
    int getInt(PropertyId id) const { return int(getFloat(id)); }
    void setInt(PropertyId id, int value) { setFloat(id, float(value)); }
    Vector4 getVector(PropertyId id) const { return state_.vector(id); }
    void setVector(PropertyId id, Vector4 value);
    Color getColor(PropertyId id) const;
    void setColor(PropertyId id, Color value) { setVector(id, {value.r, value.g, value.b, value.a}); }

    Ref<Texture> getTexture(PropertyId id) const { return state_.texture(id); }
    void setTexture(PropertyId id, Ref<Texture> texture);
    Vector2 getTextureScale(PropertyId id) const;
    void setTextureScale(PropertyId id, Vector2 scale);
    Vector2 getTextureOffset(PropertyId id) const;
    void setTextureOffset(PropertyId id, Vector2 offset);

    /// "_Color" and "_MainTex".
    Color color() const { return getColor(colorId); }
    void setColor(Color value) { setColor(colorId, value); }
    Ref<Texture> mainTexture() const { return getTexture(mainTextureId); }
    void setMainTexture(Ref<Texture> texture) { setTexture(mainTextureId, texture); }
    Vector2 mainTextureScale() const { return getTextureScale(mainTextureId); }
    void setMainTextureScale(Vector2 scale) { setTextureScale(mainTextureId, scale); }
    Vector2 mainTextureOffset() const { return getTextureOffset(mainTextureId); }
    void setMainTextureOffset(Vector2 offset) { setTextureOffset(mainTextureId, offset); }

    const MaterialState& state() const { return state_; }

    /// The identifiers of "_Color" and "_MainTex".
    static constexpr int colorId = 1, mainTextureId = 2;

private:
    void setTiling(PropertyId id, Vector4 tiling);

    MaterialState state_;
};

}  // namespace mavu
