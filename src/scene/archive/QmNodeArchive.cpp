/*
 * Copies a node's local placement or the visibility of the three grids to and from JSON. The grid
 * record replaces both directions, so it stores no placement.
 */
#include "scene/archive/QmNodeArchive.h"

#include "scene/objects/QmSceneRoot.h"

namespace mavu {

void QmNodeArchive::J::describe(Class<J>& c) {
    c.field("localPosition", &J::localPosition);
    c.field("localRotation", &J::localRotation);
    c.field("localScale", &J::localScale);
}

void QmNodeArchive::place(const J& j) {
    transform()->setLocalPosition(j.localPosition);
    transform()->setLocalRotation(j.localRotation);
    transform()->setLocalScale(j.localScale);
}

void QmNodeArchive::measure(J& j) const {
    // Reached from `_saveJson` with a richer record, this assigns just the base part, so the
    // fields that the caller filled in survive.
    j = {transform()->localPosition(), transform()->localRotation(), transform()->localScale()};
}

void QmLinesArchive::J::describe(Class<J>& c) {
    c.field("x", &J::x);
    c.field("y", &J::y);
    c.field("z", &J::z);
}

void QmLinesArchive::loadJson(const std::string& json) {
    // Bound by position, so the order of the members in `J` matters.
    const auto [x, y, z] = fromJson<J>(json);
    QmSceneRoot::singleton()->showLines(x, y, z);
}

std::string QmLinesArchive::saveJson() {
    auto root = QmSceneRoot::singleton();
    return toJson(J{root->xlines()->activeSelf(), root->ylines()->activeSelf(), root->zlines()->activeSelf()});
}

}  // namespace mavu
