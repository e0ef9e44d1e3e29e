#pragma once

#include "drawing/Lumbrix.h"
#include "engine/core/Component.h"
#include "foundation/TSingleton.h"

namespace mavu::Lumbrix::Controllers {

/// Repeats every mark round a centre, and shows a guide line for each copy.
class SymmetryController : public TSingleton<SymmetryController> {
public:
    /// Every other copy is mirrored.
    bool reverse = false;
    /// Its local position is the centre, and its x axis that of the first mirror.
    Ref<Transform> symmetryLayer;
    /// Holds the guide lines, the first of which is the template.
    Ref<Transform> lines;
    Vector3 resetLocalPosition{0, 0, 50};

    /// The number of parts. Below 2 there is no symmetry.
    int edgeCount() const { return _edgeCount; }
    void setEdgeCount(int count);
    /// Keeps the guide's size on screen, given the orthographic sizes of the view and of the home view.
    void updateSize(float size, float defaultSize);
    void reset();
    /// Appends the copies, which come from the point pool.
    void symmetry(std::vector<Tools::Point*>& points) const;

    static void describe(Class<SymmetryController>& c);

protected:
    void onCreate() override;

private:
    int _edgeCount = 0;
};

}  // namespace mavu::Lumbrix::Controllers
