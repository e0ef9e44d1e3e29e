/*
 * Keeps a material's values in a block that copies share until one of them is edited. Reads go
 * through MaterialState, which falls back from set values to the shader's declarations, and
 * Material's setters detach the block before they write to it. "_Color" lies outside the block, so
 * materials or snapshots that differ only in colour still point to the same block and can be drawn
 * together.
 */
#include "engine/render/Material.h"

namespace mavu {
namespace {

constexpr Vector4 untiled{1, 1, 0, 0};

}  // namespace

int MaterialState::queue() const {
    return shared_->queue >= 0 ? shared_->queue : shared_->shader ? shared_->shader->queue : RenderQueue::geometry;
}

// The pointer leads into the vector of values, so it holds only until a value is added or the
// block is replaced.
const MaterialState::Value* MaterialState::find(PropertyId id) const {
    const auto found = std::ranges::find(shared_->values, id, &Value::id);
    return found == shared_->values.end() ? nullptr : &*found;
}

Vector4 MaterialState::vector(PropertyId id) const {
    if (id == Material::colorId && colorSet_) return color_;
    if (const Value* value = find(id)) return value->vector;
    const Shader::Property* declared = shared_->shader ? shared_->shader->property(id) : nullptr;
    return declared ? declared->initial : Vector4();
}

Color MaterialState::tint() const {
    // Here the shader's declaration decides: a colour that was set is ignored while the shader
    // does not declare "_Color".
    if (!shared_->shader || !shared_->shader->property(Material::colorId)) return Color::white;
    const Vector4 color = vector(Material::colorId);
    return {color.x, color.y, color.z, color.w};
}

Ref<Texture> MaterialState::texture(PropertyId id) const {
    const Value* value = find(id);
    return value ? value->texture : nullptr;
}

Vector4 MaterialState::tiling(PropertyId id) const {
    const Value* value = find(id);
    return value ? value->vector : untiled;
}

void MaterialState::fingerprint(Fingerprint& print) const {
    print.add(shared_->shader.id(), shared_->queue, color_, colorSet_);
    // Texture versions go in as well, so a change of a texture's version alters the print though
    // the material itself was not touched.
    for (const Value& value : shared_->values)
        print.add(value.id.value, value.vector, value.texture ? value.texture->version() : 0);
}

MaterialState::Shared& MaterialState::edit() {
    // Another owner may be a snapshot that must not change, so the block is cloned before the
    // first write. A sole owner writes in place.
    if (shared_.use_count() > 1) shared_ = std::make_shared<Shared>(*shared_);
    return *shared_;
}

MaterialState::Value& MaterialState::edit(PropertyId id, Vector4 initial) {
    std::vector<Value>& values = edit().values;
    const auto found = std::ranges::find(values, id, &Value::id);
    // `initial` counts only for a new entry. The reference may dangle once another value is added.
    return found != values.end() ? *found : values.emplace_back(Value{id, initial, nullptr});
}

Material::Material(Ref<Shader> shader) {
    setShader(shader);
    if (shader) setName(shader->name());
}

void Material::describe(Class<Material>& c) {
    c.property("name", &Material::name, &Material::setName);
    c.field("shader", &Material::shader, &Material::setShader);
    c.property("renderQueue", &Material::renderQueue, &Material::setRenderQueue);
    // The lambda picks one of the two setColor() overloads.
    c.property("color", &Material::color, [](Material& material, Color color) { material.setColor(color); });
    c.property("mainTexture", &Material::mainTexture, &Material::setMainTexture);
    c.property("mainTextureOffset", &Material::mainTextureOffset, &Material::setMainTextureOffset);
    c.property("mainTextureScale", &Material::mainTextureScale, &Material::setMainTextureScale);
}

Ref<Material> Material::create(std::string_view shaderName) { return make<Material>(Shader::find(shaderName)); }

Ref<Material> Material::copy() const {
    const Ref<Material> twin = make<Material>();
    twin->setName(name());
    // Only the pointer and the colour are copied here. The first edit on either side separates the
    // two.
    twin->state_ = state_;
    return twin;
}

void Material::copyPropertiesFrom(const Material& other) {
    const Ref<Shader> own = shader();
    state_ = other.state_;
    // The state now shares the other material's block, but setShader() writes through edit(),
    // which detaches first, so `other` keeps its shader. Without a shader of its own, this
    // material takes over the other's.
    if (own) setShader(own);
}

void Material::setShader(Ref<Shader> shader) {
    if (shader == this->shader()) return;
    // A colour that only the old shader's initial value gave is still the material's colour.
    if (hasProperty(colorId)) setVector(colorId, getVector(colorId));
    state_.edit().shader = shader;
}

void Material::setRenderQueue(int queue) { state_.edit().queue = queue; }

bool Material::hasProperty(PropertyId id) const { return shader() && shader()->property(id); }

void Material::setVector(PropertyId id, Vector4 value) {
    if (id == colorId) {
        // Writing the colour beside the block leaves it shared, so a change of tint does not break
        // up a common draw.
        state_.color_ = value;
        state_.colorSet_ = true;
    } else if (const auto* old = state_.find(id); !old || !identical(old->vector, value)) {
        // An equal value is not written, because edit() would detach the block and end the sharing
        // for nothing.
        state_.edit(id, value).vector = value;
    }
}

Color Material::getColor(PropertyId id) const {
    const Vector4 value = getVector(id);
    return {value.x, value.y, value.z, value.w};
}

void Material::setTexture(PropertyId id, Ref<Texture> texture) {
    // A new entry starts untiled, with scale 1 and offset 0. A zero vector would shrink the
    // texture coordinates to a single point.
    if (getTexture(id).id() != texture.id()) state_.edit(id, untiled).texture = texture;
}

void Material::setTiling(PropertyId id, Vector4 tiling) {
    if (!identical(state_.tiling(id), tiling)) state_.edit(id, untiled).vector = tiling;
}

Vector2 Material::getTextureScale(PropertyId id) const { return state_.tiling(id).xyz().xy(); }

void Material::setTextureScale(PropertyId id, Vector2 scale) {
    // Scale and offset share one vector, so the other half is read back first: scale (2, 2) with
    // offset (0.5, 0) is stored as (2, 2, 0.5, 0).
    const Vector2 offset = getTextureOffset(id);
    setTiling(id, {scale.x, scale.y, offset.x, offset.y});
}

Vector2 Material::getTextureOffset(PropertyId id) const {
    const Vector4 tiling = state_.tiling(id);
    return {tiling.z, tiling.w};
}

void Material::setTextureOffset(PropertyId id, Vector2 offset) {
    const Vector2 scale = getTextureScale(id);
    setTiling(id, {scale.x, scale.y, offset.x, offset.y});
}

}  // namespace mavu
