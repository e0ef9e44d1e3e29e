/*
 * Turns one draw call at a time into GL state, a program with its uniforms, and a draw from the
 * mesh's cache. `draw` first picks how the main texture is read and which pixels can show it, then
 * the program and uniforms, then a copy of what lies below if the shader reads it, and last the
 * fixed state. Blends that the surface cannot take directly go through a borrowed layer, where
 * another painter draws before `cover` lays the result over the target. Painters share GL's
 * bindings, so one must `begin` again after another has drawn.
 */
#include "engine/render/pipeline/Painter.h"

#include "engine/render/Primitives.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/pipeline/Lighting.h"
#include "engine/render/pipeline/MeshCache.h"
#include "engine/render/pipeline/PictureFit.h"
#include "engine/render/pipeline/Program.h"

namespace mavu {
namespace {

// The colour equation follows the blend, while alpha is always added. GL ignores the factors under
// GL_MAX and GL_MIN, so for those two only the alpha pair counts.
void setBlend(Blend blend) {
    gl::enable(GL_BLEND, blend != Blend::Replace);
    glBlendEquationSeparate(GL_FUNC_ADD, blend == Blend::Max ? GL_MAX : blend == Blend::Min ? GL_MIN : GL_FUNC_ADD);
    switch (blend) {
        case Blend::Replace: return;
        case Blend::Alpha:
        case Blend::Mix:
            // Colour is weighted by the source's alpha but alpha itself is not, so drawing on an
            // empty target leaves premultiplied pixels. A source alpha of 0.5 over 0.5 gives 0.5 +
            // 0.5 * 0.5 = 0.75.
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Add: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        // The source's alpha is no factor here, so the shader must have multiplied it in; `draw`
        // defines PREMULTIPLY for that.
        case Blend::Screen: return glBlendFuncSeparate(GL_ONE_MINUS_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE);
        case Blend::Max: return glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_ONE, GL_ONE);
        // Colour is replaced while alpha gathers: 0.5 upon 0.5 gives 0.75.
        case Blend::BuildUp: return glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Erase: return glBlendFuncSeparate(GL_ZERO, GL_ONE, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Min: return glBlendFuncSeparate(GL_ZERO, GL_ONE, GL_ONE, GL_ONE);
        case Blend::AlphaLock: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        case Blend::Under: return glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    }
}

Cull cullOf(const MaterialState& material, const Shader& shader) {
    static const PropertyId id = "_Cull";
    return shader.property(id) ? Cull(clampInt(int(material.vector(id).x), 0, 2)) : shader.cull;
}

Ref<Texture> textureOf(const DrawCall& call, PropertyId id) {
    return id == Material::mainTextureId && call.shape.texture ? call.shape.texture : call.material.texture(id);
}

void setTexture(Program& program, const DrawCall& call, PropertyId id) {
    Ref<Texture> texture = textureOf(call, id);
    if (!texture) texture = Texture2D::white();
    program.set(id, *texture);
    program.set(id.name() + "_ST", call.material.tiling(id));
    program.set(id.name() + "_Info",
                Vector4(texture->width(), texture->height(), texture->filterMode() != FilterMode::Point,
                        texture->wrapMode() == WrapMode::Repeat));
}

// The signed determinant of the upper 3x3 part: negative when the matrix mirrors, such as -2 for a
// scale of (-2, 1, 1).
float volumeScale(const Matrix4& m) { return dot(cross(m[0].xyz(), m[1].xyz()), m[2].xyz()); }

/// The cofactors: they turn normals rightly under any scale, also a zero one.
std::array<Vector3, 3> normalMatrix(const Matrix4& m) {
    const Vector3 x = m[0].xyz(), y = m[1].xyz(), z = m[2].xyz();
    // The sign keeps normals right side out under mirroring. The division only holds their size in
    // range, so they need not come out at unit length: a scale of (2, 1, 1) gives the diagonal (1,
    // 2, 2) / 6, which turns (1, 1, 0) towards (1, 2, 0). The floor of 1e-20 avoids a division by
    // zero.
    const float scale = sign(volumeScale(m)) / std::max(x.sqrLength() + y.sqrLength() + z.sqrLength(), 1e-20f);
    return {cross(y, z) * scale, cross(z, x) * scale, cross(x, y) * scale};
}

/// The pixels, and half as many again on each side.
Rect surroundings(Rect pixels) {
    const Vector2 margin(std::ceil(pixels.width / 2), std::ceil(pixels.height / 2));
    return Rect::between(pixels.min() - margin, pixels.max() + margin);
}

/// So that draws of about one size borrow the same texture.
int roundedUp(float pixels) { return ceilToInt(pixels / 128) * 128; }

// Only the size is filled in. That is enough for `cover`, during which `worldToClip` gives the
// identity instead of the view's matrix.
View flatView(Rect area) {
    View view;
    view.width = int(area.width);
    view.height = int(area.height);
    return view;
}

}  // namespace

Painter::Painter(Surface surface, const View& view, const Lighting* lighting)
    : surface_(std::move(surface)), view_(view), lighting_(lighting) {
    begin();
}

Painter::Painter(const Surface& surface) : Painter(surface, flatView(surface.area)) {}

void Painter::begin() {
    const Rect area = surface_.area;
    gl::bindDrawTarget(surface_.framebuffer);
    gl::setViewport(area);
    gl::setScissor(area);
    for (GLenum off : {GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_POLYGON_OFFSET_FILL, GL_DEPTH_TEST, GL_CULL_FACE})
        glDisable(off);
    // What draws by itself keeps to the clip too.
    if (clip_ != area) {
        glEnable(GL_SCISSOR_TEST);
        gl::setScissor(clip_);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    setBlend(Blend::Replace);
}

// Replaces the former clip rather than narrowing it. GL learns of it at the next `draw` or
// `begin`, and an empty clip makes `draw` return early.
void Painter::clip(Rect pixels) { clip_ = pixels.intersection(surface_.area); }

void Painter::markAllChanged() {
    if (surface_.straight) surface_.straight->markChanged();
}

Painter::Reading Painter::chooseReading(const DrawCall& call, const Shader& shader) {
    Reading reading{"", textureOf(call, Material::mainTextureId), clip_};
    if (!shader.readsPicture || !reading.texture) return reading;
    Texture& texture = *reading.texture;
    const Vector4 tiling = call.material.tiling(Material::mainTextureId);
    const auto fit = PictureFit::of(call.shape, worldToClip(), surface_.area, texture.size(), tiling);
    // Only an untiled, clamped picture shows its painted area in just one place; with repetition
    // or an offset the blank rest could not be cut away like this.
    if (fit && shader.skipsBlank && texture.wrapMode() == WrapMode::Clamp && tiling == Vector4(1, 1, 0, 0))
        reading.pixels = clip_.intersection(fit->pixelsOf(texture.paintedArea()));

    const float reduction = fit ? fit->texelsPerPixel() : 1;
    if (texture.filterMode() == FilterMode::Point || (fit && fit->texelForPixel(texture.size()))) {
        reading.define = "#define PICTURE_EXACT\n";
    } else if (surface_.straight || covering_) {
        // `displayCopy` draws with `cover`, so asking for a copy while covering could lead back
        // here without end. The texture itself is read instead.
        reading.define = reduction > 1.2f ? "#define PICTURE_REDUCED\n" : "";
    } else if (!reading.pixels.empty()) {
        reading.define = "#define PICTURE_PREMULTIPLIED\n";
        // The offset moves the switch between levels to a reduction of about 1.57: 1.5 gives
        // floor(0.58 + 0.35) = 0, 1.6 gives floor(0.68 + 0.35) = 1. An enlarged picture has a
        // negative logarithm and is clamped to level 0.
        reading.texture = displayCopy(texture, clampInt(floorToInt(std::log2(reduction) + 0.35f), 0, 14));
        // Refreshing the copy may have bound another framebuffer and changed the scissor.
        begin();
    }
    return reading;
}

void Painter::draw(const DrawCall& given) {
    const Shader* shader = given.shader ? given.shader : given.material.shader().get();
    if (!shader || !given.shape.mesh || !given.shape.mesh->drawable()) return;

    const Blend blend = shader->blend;
    if (!surface_.straight && (blend == Blend::Max || blend == Blend::BuildUp)) return drawThroughLayer(given);
    const bool blendsItself = surface_.straight && (blend == Blend::Alpha || blend == Blend::Mix);
    if (blendsItself && !gl::canReadTarget()) return drawOverWithoutReading(given);

    // This comes before any other state is set, since it may draw a display copy and begin anew.
    auto [defines, texture, pixels] = chooseReading(given, *shader);
    if (pixels.empty()) return;
    DrawCall call = given;
    call.shape.texture = texture;
    if (blendsItself) defines += blend == Blend::Mix ? "#define FETCH_MIX\n" : "#define FETCH_OVER\n";
    if (blend == Blend::Screen) defines += "#define PREMULTIPLY\n";
    Program* program = chooseProgram(call, *shader, std::move(defines));
    if (!program) return;
    setUniforms(*program, call, *shader);
    // Declared out here so that the borrowed copy goes back to the pool only after the mesh is
    // drawn.
    std::optional<Borrowed> below;
    if (shader->readsBelow) {
        const Rect near = surroundings(pixelsOf(call.shape, worldToClip(), surface_.area)).intersection(surface_.area);
        if (near.empty()) return;
        setBelow(*program, near, *below.emplace(roundedUp(near.width), roundedUp(near.height)));
    }

    gl::enable(GL_SCISSOR_TEST, pixels != surface_.area);
    gl::setScissor(pixels);
    const Cull cull = covering_ ? Cull::Off : cullOf(call.material, *shader);
    gl::enable(GL_CULL_FACE, cull != Cull::Off);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
    // Clockwise is the front as a rule. Mirroring and `insideOut` each turn it round, and both
    // together cancel out.
    glFrontFace((volumeScale(call.shape.toWorld) < 0) != call.shape.insideOut ? GL_CCW : GL_CW);
    // GL writes no depth while the depth test is off, so covering leaves depth alone whatever the
    // mask below says.
    gl::enable(GL_DEPTH_TEST, shader->depthTest && !covering_);
    glDepthMask(shader->depthWrite);
    // A shader that fetches the target has already mixed its colour in; blending again would count
    // it twice.
    setBlend(blendsItself ? Blend::Replace : blend);

    call.shape.mesh->cache().draw(*call.shape.mesh, call.subMesh);
    if (!surface_.straight) return;
    // Other vertex stages may put vertices outside the mesh's bounds, so for them the whole drawn
    // area counts as changed.
    const bool placed = shader->vertexStage == "mesh";
    surface_.straight->markChanged(placed ? pixels.intersection(pixelsOf(call.shape, worldToClip(), surface_.area))
                                          : pixels);
}

Program* Painter::chooseProgram(const DrawCall& call, const Shader& shader, std::string defines) {
    for (const Shader::Property& property : shader.properties) {
        if (property.keyword.empty()) continue;
        // A texture counts as set when the call supplies one, before white stands in for a missing
        // one; any other value counts when it is not all zero.
        const bool isSet = property.type == Shader::Type::Texture ? bool(textureOf(call, property.id))
                                                                  : !identical(call.material.vector(property.id), {});
        if (isSet) defines += "#define " + property.keyword + '\n';
    }

    const bool lit = shader.lit && lighting_;
    if (lit) defines += lighting_->defines(shader, call.receivesShadows);
    return Program::use(shader, defines, lit ? lighting_->lightCount() : 0);
}

void Painter::setUniforms(Program& program, const DrawCall& call, const Shader& shader) {
    static const PropertyId toWorld = "uToWorld", normalToWorld = "uNormalToWorld", toClip = "uWorldToClip",
                            eye = "uEye", viewport = "uViewport", rowsTurned = "uRowsTurned";
    program.set(toWorld, call.shape.toWorld);
    program.set(normalToWorld, normalMatrix(call.shape.toWorld));
    program.set(toClip, worldToClip());
    // An orthographic view has no single eye point, so one well behind its position stands in.
    program.set(eye, view_.orthographic ? view_.position - view_.forward * 100 : view_.position);
    program.set(viewport, Vector2(view_.width, view_.height));
    program.set(rowsTurned, gl::drawsTopRowsFirst() ? 1.f : 0.f);
    if (shader.sky) {
        const Vector3 center = view_.forward + view_.right * view_.shift.x + view_.up * view_.shift.y;
        program.set("uScreenToRay", std::array{view_.right * view_.spread.x, view_.up * view_.spread.y, center});
    }

    // Vertices that carry the colour already would otherwise be tinted twice.
    const Color color = call.colorInVertices ? Color::white : call.material.tint() * call.shape.tint;
    program.set(Material::colorId, Vector4(color.r, color.g, color.b, color.a));
    setTexture(program, call, Material::mainTextureId);
    for (const Shader::Property& property : shader.properties) {
        // Setting the colour again from the material would lose the shape's tint.
        if (property.id == Material::colorId || property.id == Material::mainTextureId) continue;
        if (property.type == Shader::Type::Texture)
            setTexture(program, call, property.id);
        else if (property.type == Shader::Type::Float)
            program.set(property.id, call.material.vector(property.id).x);
        else
            program.set(property.id, call.material.vector(property.id));
    }
    if (shader.lit && lighting_) lighting_->setUniforms(program);
}

void Painter::drawOverWithoutReading(const DrawCall& call) {
    // "Over" is associative, so the draw can go to an empty layer first and that layer over the target.
    RenderTexture& target = *surface_.straight;
    const Borrowed above(target.width(), target.height()), below(target.width(), target.height());
    // This surface has no `straight` texture, so the inner `draw` uses GL's own blending and does
    // not come back here.
    Painter layer({above->framebuffer(), surface_.area}, view_, lighting_);
    layer.covering_ = covering_;
    gl::clearColor(Color::clear);
    layer.draw(call);
    // The last pass writes the target and so cannot sample it as well; it reads this copy.
    gl::copy(surface_.framebuffer, below->framebuffer(), {{0, 0}, target.size()});

    Material& layOver = stockMaterial("effects/layOver");
    layOver.setTexture("_Below", below.ref());
    Painter(surface_).cover(layOver.state(), above.ref());
}

void Painter::drawThroughLayer(const DrawCall& call) {
    // These blends gather marks among themselves, which takes an alpha of their own.
    const Borrowed layer(int(surface_.area.width), int(surface_.area.height));
    // With `straight` set, the inner `draw` applies the blend directly instead of borrowing yet
    // another layer. The layer starts at 0, 0 even where the surface's area does not; the final
    // `cover` stretches it over that area, which puts the pixels back in place.
    Painter gatherer({layer->framebuffer(), {{0, 0}, layer->size()}, layer.ref()}, view_, lighting_);
    gatherer.covering_ = covering_;
    gl::clearColor(Color::clear);
    layer->markBlank();
    gatherer.draw(call);

    // The gatherer left its layer bound.
    begin();
    Material& blit = stockMaterial("blit");
    blit.setFloat("_alpha", 1);
    cover(blit.state(), layer.ref());
}

void Painter::setBelow(Program& program, Rect pixels, RenderTexture& copy) {
    program.set("_Below", copy);
    // GL copies into the texture bound at the active unit, so `copy` must be set first. The copy
    // may be larger than the rectangle, and `_Below_Place` tells the shader which pixels it holds.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, int(pixels.x), int(pixels.y), int(pixels.width), int(pixels.height));
    program.set("_Below_Place", Vector4(pixels.x, pixels.y, pixels.width, pixels.height));
}

void Painter::drawContours(const Shape& shape, const MaterialState& material, const Shader& shader) {
    // One mesh serves all calls and is traced afresh in each, so its contents last only until the
    // next.
    static Global<Ref<Mesh>> strips;
    if (!*strips) *strips = make<Mesh>();
    if (!shape.mesh) return;

    const Vector4 eye = view_.orthographic ? Vector4(-view_.forward, 0) : Vector4(view_.position, 1);
    traceContours(*shape.mesh, shape.toWorld.inverse() * eye, **strips);
    draw({.shape = {strips->get(), shape.toWorld}, .material = material, .shader = &shader});
}

void Painter::cover(const MaterialState& material, Ref<Texture> texture, std::optional<Rect> area) {
    const Rect share = area.value_or(Rect(0, 0, 1, 1));
    // Fractions from 0 to 1 become clip space from -1 to 1. The right half, (0.5, 0, 0.5, 1), gets
    // its centre at (0.5, 0) and a scale of (1, 2).
    const Matrix4 toClip = Matrix4::trs(Vector3(share.center() * 2 - Vector2::one), {}, Vector3(share.size() * 2, 1));
    covering_ = true;
    // `draw` has several early returns, and the flag must be reset after each.
    const ScopeExit done([this] { covering_ = false; });
    draw({{.mesh = Primitives::shared("quad").get(), .toWorld = toClip, .texture = texture}, material});
}

Material& stockMaterial(std::string_view shaderName) {
    static Global<std::map<std::string, Ref<Material>, std::less<>>> materials;
    // One material per shader name is shared by all callers, so values set by one are still there
    // for the next.
    Ref<Material>& material = (*materials)[std::string(shaderName)];
    if (!material) material = Material::create(shaderName);
    return *material;
}

}  // namespace mavu
