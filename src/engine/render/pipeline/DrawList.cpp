#include "engine/render/pipeline/DrawList.h"

#include <future>

#include "engine/io/ThreadPool.h"
#include "engine/render/Graphics.h"
#include "engine/render/Primitives.h"
#include "engine/render/Rendering.h"
#include "engine/render/effects/Highlighter.h"
#include "engine/render/pipeline/MeshCache.h"
#include "engine/render/pipeline/PictureFit.h"
#include "engine/render/pipeline/Rosters.h"
#include "engine/render/pipeline/Submissions.h"

namespace mavu {
namespace {

/// Set in the stencil wherever a highlighted renderer covers the picture, seen or hidden.
constexpr GLuint highlightBit = 0x80;

/// A software driver shades the vertices of a draw on the thread that issues it, and rasterises only what it has been
/// handed. So what has been issued is handed over once this many vertices have gone through, and at the end of the
/// opaque things if nothing has been handed over yet: the rasteriser draws them while the rest is being issued. Each
/// hand-over costs it a pass over the whole target, and it finishes every tile of one batch before it starts on the
/// next, so the tiles where a figure is densest would be drawn twice in a row while the other threads wait. So small
/// things are not handed over one by one, nor is anything handed over again while the rasteriser is still busy.
constexpr int verticesPerHandOver = 5000, verticesWorthHandingOver = 1000;

/// Opaque things go near to far, so that hidden pixels are not shaded. Ties keep the order of making.
auto sortKey(const DrawOrder& order) {
    const float distance = std::isnan(order.distance) ? 0 : order.distance;
    return std::tuple(order.queue, order.sortingOrder, order.queue > RenderQueue::lastOpaque ? -distance : distance);
}

bool isMain(const View& view) { return view.camera && view.camera == Camera::main(); }

/// The strips of a highlighted renderer's outline. They are kept while its mesh and the eye stay as they were, as most
/// parts of a figure do while one limb is posed.
struct OutlineStrips {
    Ref<Renderer> renderer;
    std::unique_ptr<Mesh> strips;
    uint64_t tracedFor = 0;
    std::future<Contours> coming;
};

/// By renderer.
Global<std::unordered_map<uint64_t, OutlineStrips>> outlineStrips;

/// Tracing takes as long as drawing the figure itself, so it is done beside the drawing.
ThreadPool& tracers() {
    static ThreadPool pool(2);
    return pool;
}

Vector4 eyeOf(const View& view, const Shape& shape) {
    return shape.toWorld.inverse() * (view.orthographic ? Vector4(-view.forward, 0) : Vector4(view.position, 1));
}

}  // namespace

DrawList::DrawList(const View& view) {
    print_.add(view.worldToClip, view.width, view.height);
    whole_.add(view.worldToClip, view.width, view.height);
    if (!view.overlay) {
        const std::vector<Renderer*> highlighted = addOutlines(view);
        std::vector<Ref<Renderer>> renderers;
        for (const auto& renderer : rosters->renderers.members())
            if (view.seesLayer(renderer->layer())) renderers.push_back(renderer);
        std::ranges::sort(renderers, {}, &AnyRef::id);
        for (const auto& renderer : renderers)
            addRenderer(*renderer, view, std::ranges::count(highlighted, renderer.get()));
    }
    addExtras(view);
    if (lit_) lighting_.fingerprint(print_), lighting_.fingerprint(whole_);
    std::ranges::stable_sort(items_, {}, [](const Item& item) { return sortKey(item.order); });
}

std::vector<Renderer*> DrawList::addOutlines(const View& view) {
    std::vector<Renderer*> all;
    if (!isMain(view)) return all;
    for (const auto& highlighter : rosters->highlighters.members()) {
        Outline outline{highlighter.get()};
        Fingerprint own;
        own.add(highlighter.id(), highlighter->color, highlighter->width);
        for (const auto& renderer : highlighter->getAllInChildren<Renderer>())
            if (renderer->activeAndEnabled() && view.seesLayer(renderer->layer()) && Highlighter::accepts(*renderer)) {
                outline.renderers.push_back(renderer.get());
                renderer->fingerprint(own);
            }
        all.insert(all.end(), outline.renderers.begin(), outline.renderers.end());
        print_.add(highlighter.id(), highlighter->color, highlighter->width);
        outline.print = own.value();
        items_.push_back({{RenderQueue::overlay - 1}, std::move(outline)});
        needsDepth_ = true;
    }
    return all;
}

void DrawList::addRenderer(Renderer& renderer, const View& view, bool highlighted) {
    static const PropertyId metallic = "_Metallic";
    Fingerprint shape;
    renderer.fingerprint(shape);
    print_.add(shape.value(), renderer.castShadows, renderer.receiveShadows, renderer.sortingOrder, highlighted);

    Fingerprint own;
    own.add(shape.value(), renderer.castShadows, renderer.receiveShadows, renderer.sortingOrder, highlighted);
    const size_t firstItem = items_.size();
    const ScopeExit printed([&] {
        for (size_t i = firstItem; i < items_.size(); ++i) items_[i].print = own.value();
    });

    const Bounds bounds = renderer.bounds();
    const auto& materials = renderer.sharedMaterials();
    const int slots = std::max(int(materials.size()), 1);
    bool casts = false;
    for (int slot = 0; slot < slots; ++slot) {
        const Material* material = materials.empty() ? Renderer::fallbackMaterial().get() : materials[slot].get();
        const Shader* shader = material ? material->shader().get() : nullptr;
        if (!shader) continue;
        material->state().fingerprint(print_);
        material->state().fingerprint(own);
        items_.push_back({{material->renderQueue(), renderer.sortingOrder, view.distanceTo(bounds.center)},
                          RendererPart{&renderer, material, bounds, slot, slots, highlighted}});

        lit_ |= shader->lit;
        mirrors_ |= shader->lit && material->getFloat(metallic) != 0;
        needsDepth_ |= shader->depthWrite;
        if (shader->catchesShadow) floor_ = bounds;
        if (shader->castsShadows && renderer.castShadows && !std::exchange(casts, true)) {
            casters_.members.push_back({&renderer, material, bounds});
            casters_.print.add(shape.value());
        }
    }
}

void DrawList::addExtras(const View& view) {
    for (Drawable* drawable : std::vector(rosters->drawables)) {
        const std::optional<DrawOrder> order = drawable->orderIn(view);
        if (!order) continue;
        // Asked once for both: a canvas gathers all its graphics to tell.
        Fingerprint own;
        drawable->fingerprint(own);
        hidesView_ |= drawable->hidesView();
        print_.add(*order, own.value());
        whole_.add(*order, own.value());
        items_.push_back({*order, drawable});
        needsDepth_ = true;
    }
    const Submissions& submitted = Submissions::current();
    if (const auto first = submitted.firstIn(view)) {
        submitted.fingerprint(print_, view);
        submitted.fingerprint(whole_, view);
        items_.push_back({{RenderQueue::transparent, 0, view.distanceTo(*first)}, SubmittedMeshes()});
        if (submitted.anyLit()) lit_ = needsDepth_ = true;
    }
    if (isMain(view) && !Graphics::debugLines().empty()) {
        for (const auto& line : Graphics::debugLines()) print_.add(line.from, line.to, line.color);
        for (const auto& line : Graphics::debugLines()) whole_.add(line.from, line.to, line.color);
        items_.push_back({{RenderQueue::overlay}, DebugLines()});
    }
}

void DrawList::prepareShadows() {
    if (!floor_) {
        if (lit_) lighting_.prepareShadows(casters_);
        return;
    }
    // The floor's darkness is worked out on a worker while the shadow maps are drawn. That reads the casters' meshes,
    // so it is waited for even if drawing them fails.
    lighting_.startFloor(*floor_, casters_);
    const ScopeExit settled([] { Lighting::settleFloor(); });
    if (lit_) lighting_.prepareShadows(casters_);
    lighting_.prepareFloor(*floor_, casters_);
}

DrawList::Sketch DrawList::sketch(const View& view) const {
    const Rect area(0, 0, float(view.width), float(view.height));
    const auto pixelsOfBox = [&](const Bounds& box) {
        std::array<Vector3, 8> corners;
        for (int i = 0; i < 8; ++i) corners[i] = box.min() + box.size() * Vector3(i & 1, i >> 1 & 1, i >> 2);
        return pixelsOf(corners, view.worldToClip, area);
    };
    const uint64_t shadows = casters_.print.value();

    Sketch sketch{whole_.value()};
    for (const Item& item : items_) {
        if (const auto* part = std::get_if<RendererPart>(&item.what)) {
            const Shader& shader = *part->material->shader();
            Fingerprint print;
            print.add(item.print);
            Rect pixels;
            if (shader.catchesShadow) {
                // It shows only the shadows, where they can lie.
                std::vector<Vector3> outline;
                for (const Vector2 corner : lighting_.shadedFloor())
                    outline.emplace_back(corner.x, part->bounds.center.y, corner.y);
                for (const Vector3& corner : outline) print.add(corner);
                print.add(shadows);
                pixels = pixelsOf(outline, view.worldToClip, area);
            } else {
                if (shader.lit && part->renderer->receiveShadows) print.add(shadows);
                pixels = pixelsOfBox(part->bounds);
            }
            sketch.things[Fingerprint().add(Ref(part->renderer).id(), part->slot).value()] = {print.value(), pixels};
        } else if (const auto* outline = std::get_if<Outline>(&item.what)) {
            Rect pixels;
            for (Renderer* renderer : outline->renderers) pixels = united(pixels, pixelsOfBox(renderer->bounds()));
            const float margin = std::ceil(outline->highlighter->width) * 2 + 4;
            if (!pixels.empty())
                pixels = Rect::between(pixels.min() - Vector2::one * margin, pixels.max() + Vector2::one * margin)
                             .intersection(area);
            sketch.things[Fingerprint().add(Ref(outline->highlighter).id(), -1).value()] = {outline->print, pixels};
        }
    }
    return sketch;
}

std::optional<std::vector<Rect>> DrawList::changes(const Sketch& before, const Sketch& now) {
    if (before.whole != now.whole) return std::nullopt;
    // A margin keeps the seams of the part off the edges of what changed.
    constexpr float margin = 4;
    std::vector<Rect> changed;
    const auto add = [&](Rect pixels) {
        if (!pixels.empty())
            changed.push_back(
                Rect::between(pixels.min() - Vector2::one * margin, pixels.max() + Vector2::one * margin));
    };
    for (const auto& [key, thing] : now.things) {
        const auto was = before.things.find(key);
        if (was != before.things.end() && was->second.first == thing.first) continue;
        add(was != before.things.end() ? united(thing.second, was->second.second) : thing.second);
    }
    for (const auto& [key, thing] : before.things)
        if (!now.things.contains(key)) add(thing.second);
    return separated(std::move(changed));
}

void DrawList::traceOutlines(const View& view) {
    std::erase_if(*outlineStrips, [](const auto& entry) { return !entry.second.renderer; });
    for (const Item& item : items_) {
        const auto* outline = std::get_if<Outline>(&item.what);
        for (Renderer* renderer : outline ? outline->renderers : std::vector<Renderer*>()) {
            OutlineStrips& strips = (*outlineStrips)[uint64_t(Ref(renderer).id())];
            if (!strips.strips) strips = {renderer, std::make_unique<Mesh>()};

            const Shape shape = renderer->shape(view);
            const Vector4 eye = eyeOf(view, shape);
            const uint64_t tracing =
                shape.mesh ? Fingerprint()
                                 .add(uintptr_t(shape.mesh), shape.mesh->version(), shape.mesh->indexVersion(), eye)
                                 .value()
                           : 0;
            if (std::exchange(strips.tracedFor, tracing) == tracing) continue;
            if (strips.coming.valid()) strips.coming.wait();
            if (!shape.mesh || !hasContours(*shape.mesh)) {
                strips.coming = {};
                strips.strips->clear();
                continue;
            }
            const Mesh& mesh = *shape.mesh;
            ++Rendering::statistics().contourTraces;
            auto promise = std::make_shared<std::promise<Contours>>();
            strips.coming = promise->get_future();
            // The cache is asked here, as asking writes to it.
            const auto& edges = mesh.cache().edges(mesh);
            const auto& slivers = mesh.cache().slivers(mesh);
            const auto trace = [promise, &mesh, &edges, &slivers, eye] {
                try {
                    promise->set_value(contoursOf(mesh, edges, slivers, eye));
                } catch (...) {
                    promise->set_exception(std::current_exception());
                }
            };
            if (!tracers().post(trace)) trace();
        }
    }
}

void DrawList::forgetOutlines() { outlineStrips->clear(); }

void DrawList::draw(const Surface& surface, const View& view, std::optional<Rect> clip) {
    // The workers read the meshes, which must not change under them.
    const ScopeExit traced([] {
        for (auto& [key, strips] : *outlineStrips)
            if (strips.coming.valid()) strips.coming.wait();
    });
    if (std::ranges::any_of(items_, [](const Item& item) { return std::holds_alternative<Outline>(item.what); }))
        traceOutlines(view);
    Painter painter(surface, view, &lighting_);
    if (clip) {
        painter.clip(*clip);
        painter.begin();
    }
    issuedVertices_ = 0;
    bool handedOver = false;
    for (size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        guarded([&] { std::visit([&](const auto& what) { draw(painter, view, what); }, item.what); });
        const bool opaqueEnd = i + 1 < items_.size() && item.order.queue <= RenderQueue::lastOpaque &&
                               items_[i + 1].order.queue > RenderQueue::lastOpaque;
        if (i + 1 < items_.size() && (issuedVertices_ >= verticesPerHandOver ||
                                      (opaqueEnd && !handedOver && issuedVertices_ >= verticesWorthHandingOver))) {
            glFlush();
            handedOver = true;
            issuedVertices_ = 0;
            ++Rendering::statistics().handOvers;
        }
    }
}

void DrawList::draw(Painter& painter, const View& view, const RendererPart& part) {
    const Shader& shader = *part.material->shader();
    if (!view.sees(part.bounds)) return;
    if (shader.catchesShadow) return drawFloor(painter, part);
    const Shape shape = part.renderer->shape(view);
    if (!shape.mesh) return;
    issuedVertices_ += shape.mesh->vertexCount();

    gl::enable(GL_STENCIL_TEST, part.highlighted);
    glStencilMask(highlightBit);
    glStencilFunc(GL_ALWAYS, highlightBit, highlightBit);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);

    // The last material also draws the sub-meshes beyond it, and materials beyond the last sub-mesh draw that again.
    const int last = shape.mesh->subMeshCount() - 1, first = std::min(part.slot, last);
    for (int subMesh = first; subMesh <= (part.slot + 1 == part.slots ? last : first); ++subMesh)
        painter.draw({.shape = shape,
                      .material = part.material->state(),
                      .subMesh = subMesh,
                      .receivesShadows = part.renderer->receiveShadows});
    glDisable(GL_STENCIL_TEST);

    if (shader.contours && part.slot == 0 && part.material->getFloat("_Outline") > 0)
        painter.drawContours(shape, part.material->state(), *shader.contours);
}

void DrawList::drawFloor(Painter& painter, const RendererPart& part) {
    // Most of a floor shows nothing, and its pixels are the dearest of the picture.
    const std::vector<Vector2>& outline = lighting_.shadedFloor();
    if (outline.empty()) return;
    static Global<Ref<Mesh>> shaded;
    if (!*shaded) *shaded = make<Mesh>();
    std::vector<Vector3> corners;
    std::vector<int> triangles;
    for (const Vector2 corner : outline) corners.emplace_back(corner.x, part.bounds.center.y, corner.y);
    for (int i = 2; i < int(outline.size()); ++i) triangles.insert(triangles.end(), {0, i - 1, i});
    (*shaded)->clear();
    (*shaded)->setVertices(std::move(corners));
    (*shaded)->setNormals(std::vector(outline.size(), Vector3::up));
    (*shaded)->setTriangles(std::move(triangles));

    glEnable(GL_POLYGON_OFFSET_FILL);  // a real floor at the same height wins
    glPolygonOffset(1, 4);
    painter.draw({{shaded->get(), Matrix4()}, part.material->state()});
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void DrawList::draw(Painter& painter, const View& view, const Outline& outline) {
    Material& ink = stockMaterial("effects/highlight");
    ink.setColor("_OutlineColor", outline.highlighter->color);
    ink.setFloat("_Outline", outline.highlighter->width / 2.5f);
    ink.setFloat("_ZSmooth", 0);

    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, highlightBit, highlightBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    const ScopeExit off([] { glDisable(GL_STENCIL_TEST); });
    for (Renderer* renderer : outline.renderers) {
        const auto kept = outlineStrips->find(uint64_t(Ref(renderer).id()));
        if (kept == outlineStrips->end()) continue;
        OutlineStrips& strips = kept->second;
        if (strips.coming.valid()) {
            try {
                strips.coming.get().moveInto(*strips.strips);
            } catch (...) {
                strips.tracedFor = 0;
                throw;
            }
        }
        painter.draw({.shape = {strips.strips.get(), renderer->shape(view).toWorld},
                      .material = ink.state(),
                      .shader = ink.shader().get()});
    }
}

void DrawList::draw(Painter& painter, const View& view, Drawable* drawable) {
    painter.begin();
    const ScopeExit restore([&] { painter.begin(); });
    drawable->draw(view);
    painter.markAllChanged();
}

void DrawList::draw(Painter& painter, const View& view, SubmittedMeshes) { Submissions::current().draw(painter, view); }

void DrawList::draw(Painter& painter, const View&, DebugLines) {
    std::vector<Vector3> points;
    std::vector<Color> colors;
    std::vector<int> indices;
    for (const auto& line : Graphics::debugLines()) {
        indices.insert(indices.end(), {int(points.size()), int(points.size()) + 1});
        points.insert(points.end(), {line.from, line.to});
        colors.insert(colors.end(), 2, line.color);
    }
    Mesh lines;
    lines.setVertices(std::move(points));
    lines.setColors(std::move(colors));
    lines.setIndices(std::move(indices), Topology::Lines);
    painter.draw({{&lines}, stockMaterial("overlay").state()});
}

}  // namespace mavu
