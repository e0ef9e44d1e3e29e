#pragma once

#include "ui/widgets/shapes/Polygon.h"

namespace mavu {

/// The frame of a comic panel: a polygon with a border band, which starts as its rectangle and can be cut in two along
/// a line. The inside shows the centre of the texture; the band runs from there to the rim's texture coordinates.
class Trapezoidal : public Polygon {
public:
    float edgeSize = 10;
    SharedCorners lastPoints;  ///< For the caller: the outline before the last cut.

    /// Shows that very list.
    void Build(SharedCorners _points);
    void BuildRectangle();
    bool isRect() const;
    SharedCorners getLastPoints() const { return lastPoints && !lastPoints->empty() ? lastPoints : points; }

    /// The mean of the corners.
    Vector2 _center() const override;
    static Vector2 getCenterUV() { return {0.5f, 0.5f}; }
    Vector2 worldCenter() const { return transform()->transformPoint(Vector3(_center())).xy(); }
    /// Around the corners and the pivot.
    Rect worldRect() const;
    /// From the inner end of the band to that corner.
    Vector2 getNormal(int pIndex) const;

    /// Of the other frames below its parent: the nearest, and the first under a screen point.
    Ref<Trapezoidal> findBaseTrapezoidal() const;
    static Ref<Trapezoidal> findBaseTrapezoidal(const Ref<Trapezoidal>& topTrapezoidal, Vector2 mousePosition,
                                                const Ref<Camera>& camera);
    /// Moves onto the nearest frame and shares its outline with it.
    void BuildTrapezoidal();

    /// Cuts the outline through the world point `topReference`, at a right angle to the way from there to the centre.
    /// The base keeps the side of the centre and the top gets the other. Both frames must lie in the same place.
    static void TrapezoidalMatch(Corners baseFourCorners, Rect baseWorldRect, Vector2 topReference,
                                 const Ref<Trapezoidal>& baseTrapezoidal, const Ref<Trapezoidal>& topTrapezoidal);
    /// Gives the frame what lies of a convex outline on the positive side of a plane in world space.
    static void TrapezoidalMatchPoints(const Plane& plane, const Corners& baseFourCorners, Rect baseWorldRect,
                                       const Ref<Trapezoidal>& trapezoidal);

    static void describe(Class<Trapezoidal>& c);

protected:
    void onCreate() override;
    void fillMesh(UiMesh& mesh) override;

private:
    std::vector<Ref<Trapezoidal>> neighbours() const;
};

}  // namespace mavu
