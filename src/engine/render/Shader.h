#pragma once

#include "engine/core/Entity.h"
#include "engine/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace mavu {

/// A shader property by name or by its identifier. Keep one in a constant where speed matters.
struct PropertyId {
    PropertyId(int id) : value(id) {}
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    PropertyId(std::string_view name);

    bool operator==(const PropertyId&) const = default;
    const std::string& name() const;

    int value;
};

/// How a fragment (straight alpha) meets what the target holds.
enum class Blend {
    Replace,
    Alpha,      ///< a true "over", also on transparent targets
    Add,        ///< adds colour times alpha
    Screen,     ///< lightens by colour times alpha, without burning out
    Max,        ///< the fragment's colour with the greater of the two alphas
    BuildUp,    ///< the fragment's colour with the alpha of "over": exact, and cheaper, among marks of one colour
    Erase,      ///< multiplies the target's alpha by 1 - alpha and keeps its colour
    Min,        ///< the lesser of the two alphas, and the target's colour
    AlphaLock,  ///< paints colour and keeps the target's alpha
    Mix,        ///< moves colour and alpha towards the fragment's by `coverage`, which the shader sets
    Under,      ///< behind what is there; the fragment is premultiplied
};

enum class Cull { Off, Front, Back };

/// Things are drawn by rising queue; above `lastOpaque` from far to near.
namespace RenderQueue {
constexpr int background = 1000, geometry = 2000, lastOpaque = 2500, transparent = 3000, overlay = 4000;
}

/// A file of `assets/shaders/` (see docs/rendering.md). It is compiled when something is first drawn with it.
class Shader : public Entity {
public:
    enum class Type { Float, Vector, Color, Texture };

    struct Property {
        PropertyId id;
        Type type;
        Vector4 initial;
        std::string keyword;  ///< defined in the source while the value is not zero, or the texture is set
    };

    Shader() = default;
    /// Raises an error on a directive that it does not know.
    Shader(std::string name, std::string_view source);
    static void describe(Class<Shader>& c);

    /// The shader "shaders/NAME.glsl", such as "lit". Logs an error and gives none when it is missing.
    static Ref<Shader> find(std::string_view name);

    /// Never 0, and the same for a name as long as the program runs.
    static int propertyToID(std::string_view name) { return PropertyId(name).value; }

    /// Replaces each `#include "NAME"` by the file "shaders/include/NAME.glsl".
    static std::string withIncludes(std::string_view source);

    const Property* property(PropertyId id) const;

    std::vector<Property> properties;
    int queue = RenderQueue::geometry;
    Blend blend = Blend::Replace;
    Cull cull = Cull::Back;
    bool depthTest = true, depthWrite = true;
    bool lit = false;            ///< compiled for the lights of the scene
    bool castsShadows = false;   ///< lit opaque shaders do
    bool catchesShadow = false;  ///< shows nothing but the shadows that fall on it
    bool sky = false;            ///< covers the picture from behind
    Ref<Shader> contours;        ///< draws the outer edges and creases after this one, with the same material
    bool readsPicture = false;   ///< it reads its main texture through `picture()`
    bool skipsBlank = false;     ///< it draws nothing where its main texture is transparent
    bool readsBelow = false;     ///< it calls `below()` for what a straight-alpha target held before the draw
    bool batches = false;        ///< it takes its colour from vColor alone and needs no normals
    std::string vertexStage = "mesh";
    std::string body;
    uint64_t sourceHash = 0;

private:
    void readDirective(const std::string& line);
};

}  // namespace mavu
