/*
 * Draws the mesh held by the filter on the same object, placed by the object's transform, and
 * treats a missing filter or mesh as nothing to show.
 */
#include "engine/render/MeshRenderer.h"

namespace mavu {

void MeshFilter::describe(Class<MeshFilter>& c) {
    c.field("mesh", &MeshFilter::sharedMesh, &MeshFilter::setSharedMesh);
    c.property("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::setSharedMesh);
}

void MeshRenderer::describe(Class<MeshRenderer>& c) { c.base<Renderer>(); }

const Mesh* MeshRenderer::mesh() {
    // The lookup is repeated until a filter is found, so one may be added later.
    if (!filter_) filter_ = get<MeshFilter>();
    return filter_ ? filter_->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() {
    return (mesh() ? mesh()->bounds() : Bounds()).transformed(transform()->localToWorld());
}

Shape MeshRenderer::shape(const View&) { return {mesh(), transform()->localToWorld()}; }

void MeshRenderer::fingerprint(Fingerprint& print) {
    // The mesh's version stands for its contents.
    print.add(mesh() ? mesh()->version() : 0, transform()->localToWorld());
}

}  // namespace mavu
