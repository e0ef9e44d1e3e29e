/*
 * Puts together the GLSL text of a shader variant, links it and keeps the result for later calls.
 * Both stages get the same uniform declarations, followed by numbered copies of the shadow code
 * and, in the fragment stage of a lit shader, of the light code. Program::use makes a variant
 * current and starts its texture units afresh; the setters then act on whichever program is
 * current in GL, so they must follow use() with no other program made current in between.
 */
#include "engine/render/pipeline/Program.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/gl/Gl.h"

namespace mavu {
namespace {

// Entries stay where they are when the map grows, so the pointers that use() returns hold until
// forgetAll().
std::unordered_map<uint64_t, Program> programs;

std::string include(std::string_view name) { return Shader::withIncludes(fmt::format("#include \"{}\"", name)); }

/// What both stages start with. Every shader has a colour and a main texture, declared or not.
std::string preamble(const Shader& shader) {
    // These two are declared up front, and the loop below passes over them, because declaring a
    // uniform twice does not compile.
    std::string text = include("common") + "uniform vec4 _Color;\n";
    const auto addTexture = [&](const std::string& name) {
        text += fmt::format("uniform sampler2D {0};\nuniform vec4 {0}_ST, {0}_Info;\n", name);
    };
    addTexture("_MainTex");
    for (const Shader::Property& property : shader.properties) {
        if (property.id == Material::colorId || property.id == Material::mainTextureId) continue;
        if (property.type == Shader::Type::Texture)
            addTexture(property.id.name());
        else
            text += fmt::format("uniform {} {};\n", property.type == Shader::Type::Float ? "float" : "vec4",
                                property.id.name());
    }
    return text;
}

std::string lighting(int lights) {
    // Each copy of the light code has its "$" replaced by the light's number. Two lights give
    // "#define EACH_LIGHT(DO) DO(light0) DO(light1)"; with none the macro is empty, so code that
    // uses it still compiles.
    std::string text = include("lighting"), each = "#define EACH_LIGHT(DO)";
    for (int i = 0; i < lights; ++i) {
        text += replaceAll(include("light"), "$", std::to_string(i));
        each += fmt::format(" DO(light{})", i);
    }
    return text + each + '\n';
}

/// What both stages know of where a point lies on each light's shadow map; the vertex stage finds that for its corners.
std::string shadowPlaces(int lights, bool inVertexStage) {
    // The fragment stage gets the numbered declarations but not the macro, as the places are found
    // in the vertex stage.
    std::string text = inVertexStage ? "#define VERTEX_STAGE\n" : "", each = "#define FIND_ON_SHADOW_MAPS(world)";
    for (int i = 0; i < lights; ++i) {
        text += replaceAll(include("shadow"), "$", std::to_string(i));
        each += fmt::format(" findOnShadowMap{}(world);", i);
    }
    return inVertexStage ? text + each + '\n' : text;
}

GLuint build(const Shader& shader, const std::string& defines, int lights) {
    // GLSL wants #version before all else and #extension before any ordinary code, which fixes the
    // order in which the pieces are joined.
    const std::string version = "#version 300 es\n", shared = preamble(shader);
    const std::string extension =
        contains(defines, "FETCH_") ? "#extension GL_EXT_shader_framebuffer_fetch : require\n" : "";
    const std::string vertex = version + defines + "#define VARYING out\n" + shared + shadowPlaces(lights, true) +
                               include("vertex") + Resources::text("shaders/vertex/" + shader.vertexStage + ".glsl");
    const std::string fragment = version + extension + defines + "#define VARYING in\n" + shared +
                                 shadowPlaces(lights, false) + include("fragment") +
                                 (shader.lit ? lighting(lights) : "") + "#line 1\n" + shader.body + include("output");
    return gl::linkProgram(shader.name(), vertex, fragment);
}

}  // namespace

Program* Program::use(const Shader& shader, const std::string& defines, int lights) {
    Fingerprint key;
    key.add(shader.sourceHash).addBytes(defines.data(), defines.size());
    // The entry is made before the build. If that fails, name_ stays 0 and the entry remains, so
    // later calls return null without compiling again.
    const auto [entry, isNew] = programs.try_emplace(key.value());
    Program& program = entry->second;
    if (isNew) guarded([&] { program.name_ = build(shader, defines, lights); });
    if (!program.name_) return nullptr;
    glUseProgram(program.name_);
    // Units are handed out anew from 0 after each use(), so textures have to be set again every
    // time.
    program.nextUnit_ = 0;
    return &program;
}

void Program::forgetAll() { programs.clear(); }

// Asks GL once per property. An empty entry means not asked yet, while -1 means that the variant
// has no such uniform; GL silently ignores values set at -1, so callers need not check.
int Program::location(PropertyId id) {
    if (size_t(id.value) >= locations_.size()) locations_.resize(id.value + 1);
    std::optional<int>& known = locations_[id.value];
    if (!known) known = glGetUniformLocation(name_, id.name().c_str());
    return *known;
}

void Program::set(PropertyId id, float value) { glUniform1f(location(id), value); }
void Program::set(PropertyId id, Vector2 value) { glUniform2fv(location(id), 1, &value.x); }
void Program::set(PropertyId id, Vector3 value) { glUniform3fv(location(id), 1, &value.x); }
void Program::set(PropertyId id, Vector4 value) { glUniform4fv(location(id), 1, &value.x); }
void Program::set(PropertyId id, const Matrix4& value) { glUniformMatrix4fv(location(id), 1, GL_FALSE, value.data()); }

// Hands GL nine floats in a row starting at the first column, so Vector3 must be three floats
// without padding.
void Program::set(PropertyId id, const std::array<Vector3, 3>& columns) {
    glUniformMatrix3fv(location(id), 1, GL_FALSE, &columns[0].x);
}

// A sampler that the variant lacks takes up no unit. Otherwise the unit is left active, and the
// caller must bind its texture straight away, before another unit is activated.
bool Program::takeUnit(PropertyId id) {
    if (location(id) < 0) return false;
    glActiveTexture(GL_TEXTURE0 + nextUnit_);
    glUniform1i(location(id), nextUnit_++);
    return true;
}

void Program::set(PropertyId id, Texture& texture) {
    if (takeUnit(id)) texture.bind();
}

void Program::setGlTexture(PropertyId id, unsigned texture) {
    if (takeUnit(id)) glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace mavu
