#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace mavu {

/// One compiled variant of a shader. Variants are made on first use and kept as long as the GL context.
class Program {
public:
    /// Makes the variant for these `#define` lines and that many lights current. Null if it does not compile,
    /// which is logged once.
    static Program* use(const Shader& shader, const std::string& defines, int lights);
    static void forgetAll();

    void set(PropertyId id, float value);
    void set(PropertyId id, Vector2 value);
    void set(PropertyId id, Vector3 value);
    void set(PropertyId id, Vector4 value);
    void set(PropertyId id, const Matrix4& value);
    void set(PropertyId id, const std::array<Vector3, 3>& columns);
    void set(PropertyId id, Texture& texture);
    void setGlTexture(PropertyId id, unsigned texture);

private:
    int location(PropertyId id);
    /// Activates the next free texture unit for the sampler. False when the variant has no use for it.
    bool takeUnit(PropertyId id);

    unsigned name_ = 0;
    int nextUnit_ = 0;
    std::vector<std::optional<int>> locations_;  ///< by property identifier
};

}  // namespace mavu
