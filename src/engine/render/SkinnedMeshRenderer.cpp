/*
 * Poses a mesh on the CPU. `readPose()` takes in the mesh when its version is new, collects one
 * matrix per bind pose plus a last one for the object itself, and hashes them; `posedMesh()` skins
 * again only when that hash differs from the one it last posed for. Bounds come from one box per
 * bone, moved by the same matrices, so they need no skinning.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/Rendering.h"

namespace mavu {
namespace {

using Floats4 = float __attribute__((vector_size(16)));

/// A bone's matrix in the compiler's vector type, which makes blending several times faster.
struct FastMatrix {
    // Matrix4 values are copied over these four columns byte by byte, so order and size must match
    // that type.
    Floats4 x, y, z, translation;

    void add(const FastMatrix& o, float weight) {
        x += o.x * weight, y += o.y * weight, z += o.z * weight, translation += o.translation * weight;
    }
    // Leaves out the translation, which positions add afterwards and normals must not have.
    Floats4 turn(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
};

Vector3 toVector(Floats4 v) { return {v[0], v[1], v[2]}; }

/// The last matrix stands in for bones that do not exist, and moves vertices that have no weights.
void skin(const Mesh& rest, std::span<const Matrix4> matrices, Mesh& posed) {
    std::vector<FastMatrix> bones(matrices.size());
    std::memcpy(bones.data(), matrices.data(), matrices.size_bytes());
    const size_t count = rest.vertices().size();
    const bool hasNormals = rest.normals().size() == count, hasWeights = rest.boneWeights().size() == count;

    std::vector<Vector3> vertices(count), normals(hasNormals ? count : 0);
    for (size_t i = 0; i < count; ++i) {
        // With weights the sum starts from zero.
        FastMatrix blend = hasWeights ? FastMatrix{} : bones.back();
        for (int k = 0; hasWeights && k < 4; ++k) {
            const BoneWeight& weight = rest.boneWeights()[i];
            // With 3 bind poses there are 4 matrices, and a bone index of 7 is cut to 3, the
            // object's own.
            blend.add(bones[std::min<size_t>(weight.bones[k], bones.size() - 1)], weight.weights[k]);
        }
        vertices[i] = toVector(blend.turn(rest.vertices()[i]) + blend.translation);
        if (hasNormals) normals[i] = toVector(blend.turn(rest.normals()[i]));
    }
    posed.setVertices(std::move(vertices));
    posed.setNormals(std::move(normals));
}

}  // namespace

void SkinnedMeshRenderer::describe(Class<SkinnedMeshRenderer>& c) {
    c.base<Renderer>();
    c.field("mesh", &SkinnedMeshRenderer::sharedMesh, &SkinnedMeshRenderer::setSharedMesh);
    c.property("sharedMesh", &SkinnedMeshRenderer::sharedMesh, &SkinnedMeshRenderer::setSharedMesh);
    c.field("bones", &SkinnedMeshRenderer::bones);
}

void SkinnedMeshRenderer::takeMesh() {
    // Stores the new version and compares the old one in a single step. The posed copy goes with
    // the old version, because skinning replaces only its vertices and normals.
    if (std::exchange(takenVersion_, mesh_->version()) == mesh_->version()) return;
    mavu::destroy(posed_);
    posed_ = nullptr;

    const auto& vertices = mesh_->vertices();
    const auto& weights = mesh_->boneWeights();
    boneBounds_.assign(mesh_->bindPoses().size() + 1, std::nullopt);
    if (weights.size() != vertices.size()) {
        boneBounds_.back() = mesh_->bounds();
        return;
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        for (int k = 0; k < 4; ++k) {
            // A bone without influence must not have its box stretched by this vertex.
            if (weights[i].weights[k] <= 0) continue;
            // Clamped exactly as in `skin()`, so that box and matrix of an index belong together.
            auto& box = boneBounds_[std::min<size_t>(weights[i].bones[k], boneBounds_.size() - 1)];
            if (!box) box = Bounds{vertices[i], {}};
            box->include(vertices[i]);
        }
    }
}

uint64_t SkinnedMeshRenderer::readPose() {
    takeMesh();
    const auto& bindPoses = mesh_->bindPoses();
    // Every entry starts as the object's matrix, so missing or null bones need no case of their
    // own.
    matrices_.assign(bindPoses.size() + 1, transform()->localToWorld());
    for (size_t i = 0; i < std::min(bindPoses.size(), bones.size()); ++i)
        if (bones[i]) matrices_[i] = bones[i]->localToWorld() * bindPoses[i];

    Fingerprint print;
    print.add(takenVersion_).addBytes(matrices_.data(), std::span(matrices_).size_bytes());
    return print.value();
}

const Mesh* SkinnedMeshRenderer::posedMesh() {
    if (!mesh_) return nullptr;
    const uint64_t pose = readPose();
    if (posed_ && pose == posedFor_) return posed_.get();

    if (!posed_) posed_ = mesh_->copy();
    skin(*mesh_, matrices_, *posed_);
    posedFor_ = pose;
    ++Rendering::statistics().skinnings;
    return posed_.get();
}

// A posed vertex is a blend of its places under its bones, so with weights that add up to 1 it
// lies within the union of the moved boxes. With nothing to enclose, the result is a point at the
// object.
Bounds SkinnedMeshRenderer::bounds() {
    std::optional<Bounds> all;
    if (mesh_) readPose();
    for (size_t i = 0; mesh_ && i < boneBounds_.size(); ++i) {
        if (!boneBounds_[i]) continue;
        const Bounds moved = boneBounds_[i]->transformed(matrices_[i]);
        if (!all) all = moved;
        all->include(moved);
    }
    return all.value_or(Bounds{transform()->position(), {}});
}

Shape SkinnedMeshRenderer::shape(const View&) {
    // Members are initialised in order, so `posedMesh()` has refreshed the matrices before the
    // first is tested. A negative determinant means mirroring, which reverses the triangles'
    // winding.
    return {.mesh = posedMesh(), .insideOut = !matrices_.empty() && matrices_[0].determinant() < 0};
}

void SkinnedMeshRenderer::fingerprint(Fingerprint& print) { print.add(mesh_ ? readPose() : 0); }

void SkinnedMeshRenderer::release() {
    Renderer::release();
    // Only the posed copy is this renderer's own; the shared mesh is left alone.
    mavu::destroy(posed_);
}

}  // namespace mavu
