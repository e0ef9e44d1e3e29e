/*
 * Collects meshes submitted for drawing and hands them to the painter a frame at a time. What is
 * added goes into the queued set; beginFrame() makes that the current set and leaves an empty
 * queue. Small triangle meshes that follow one another with matching material values, layer and
 * camera are moved into world space and joined, to be drawn in one call, while others keep a batch
 * of their own. Joined batches can be fingerprinted and drawn only after join() has run.
 */
#include "engine/render/pipeline/Submissions.h"

namespace mavu {
namespace {

constexpr int largestJoinedMesh = 64;

Global<Submissions> queuedOnes, currentOnes;

}  // namespace

Submissions& Submissions::queued() { return *queuedOnes; }

Submissions& Submissions::current() { return *currentOnes; }

void Submissions::beginFrame() {
    // The joined mesh is taken out before the current set is overwritten, so that one mesh object
    // is refilled each frame instead of a new one being made.
    const Ref<Mesh> joined = current().joined_ ? current().joined_ : make<Mesh>();
    current() = std::exchange(queued(), {});
    current().joined_ = joined;
    current().join(*joined);
}

void Submissions::add(const Ref<Mesh>& mesh, const Matrix4& toWorld, const MaterialState& material, int layer,
                      const Ref<Camera>& camera) {
    if (!mesh->drawable()) return;
    if (!material.shader()->batches || mesh->vertexCount() > largestJoinedMesh ||
        mesh->topology() != Topology::Triangles) {
        batches_.push_back({material, layer, camera, toWorld, mesh});
        return;
    }
    const auto continues = [&](const Batch& last) {
        // Only the last batch can be continued, which keeps the order of submission. One that
        // holds its own mesh or has been dropped is closed.
        return !last.mesh.id() && !last.dropped && last.layer == layer && last.camera.id() == camera.id() &&
               last.material.sharesValuesWith(material);
    };
    if (batches_.empty() || !continues(batches_.back())) batches_.push_back({material, layer, camera, toWorld});
    append(*mesh, toWorld, material.tint());
    // Marks where the batch's indices stop; the next joined batch starts there.
    batches_.back().indexEnd = indices_.size();
}

// Missing texture coordinates and colours are filled in so that all the vertex arrays stay equally
// long. The tint goes into the vertex colours because the joined meshes are drawn with a single
// material.
void Submissions::append(const Mesh& mesh, const Matrix4& toWorld, Color tint) {
    const int first = int(vertices_.size());
    const size_t count = mesh.vertices().size();
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    for (size_t i = 0; i < count; ++i) {
        vertices_.push_back(toWorld.point(mesh.vertices()[i]));
        uv_.push_back(uv.size() == count ? uv[i] : Vector2());
        colors_.push_back(colors.size() == count ? colors[i] * tint : tint);
    }
    for (int index : mesh.triangles()) indices_.push_back(first + index);
    // A negative determinant means a mirroring matrix, such as a scale of (-1, 1, 1), which turns
    // triangles inside out. Reversing the added indices turns them back: 0 1 2 3 4 5 becomes 5 4 3
    // 2 1 0.
    if (dot(cross(toWorld[0].xyz(), toWorld[1].xyz()), toWorld[2].xyz()) < 0)
        std::reverse(indices_.end() - mesh.triangles().size(), indices_.end());
}

void Submissions::join(Mesh& joined) {
    joined.clear();
    joined.setVertices(std::move(vertices_));
    joined.setUv(std::move(uv_));
    joined.setColors(std::move(colors_));
    size_t start = 0;
    // Cuts the indices into one submesh per joined batch: ends at 6 and 15 give indices 0 to 5 and
    // 6 to 14. Batches with their own mesh added no indices and are passed over.
    for (Batch& batch : batches_) {
        if (batch.mesh.id()) continue;
        batch.subMesh = joined.subMeshCount();
        joined.addSubMesh(std::span(indices_).subspan(start, batch.indexEnd - start));
        start = batch.indexEnd;
    }
}

void Submissions::dropFor(const RenderTexture& target) {
    // Batches are marked and not erased, so the index ranges and submesh numbers of the others
    // stay right.
    for (Batch& batch : batches_) batch.dropped |= batch.camera && batch.camera->targetTexture().get() == &target;
}

bool Submissions::Batch::showsIn(const View& view) const {
    // A batch submitted without a camera shows in the view of any camera that sees its layer.
    return !dropped && view.camera && view.seesLayer(layer) && (!camera.id() || camera == view.camera);
}

std::optional<Vector3> Submissions::firstIn(const View& view) const {
    // For a joined batch this is the position of the first mesh in it.
    for (const Batch& batch : batches_)
        if (batch.showsIn(view)) return batch.toWorld[3].xyz();
    return {};
}

bool Submissions::anyLit() const {
    return std::ranges::any_of(
        batches_, [](const Batch& batch) { return batch.material.shader() && batch.material.shader()->lit; });
}

void Submissions::fingerprint(Fingerprint& print, const View& view) const {
    for (const Batch& batch : batches_) {
        if (!batch.showsIn(view)) continue;
        batch.material.fingerprint(print);
        // Joined batches share one mesh, so a change to its version alters the print of every view
        // that shows one of them.
        print.add(batch.toWorld, batch.mesh ? batch.mesh->version() : joined_->version());
    }
}

void Submissions::draw(Painter& painter, const View& view) const {
    for (const Batch& batch : batches_) {
        if (!batch.showsIn(view)) continue;
        if (batch.subMesh >= 0)
            painter.draw({.shape = {joined_.get()},
                          .material = batch.material,
                          .subMesh = batch.subMesh,
                          .colorInVertices = true});
        else
            painter.draw({{batch.mesh.get(), batch.toWorld}, batch.material});
    }
}

}  // namespace mavu
