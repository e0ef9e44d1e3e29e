#pragma once

#include "engine/render/Renderer.h"

namespace mavu {

/// A strip along some points that faces the camera. Its width ignores the transform's scale.
class StripRenderer : public Renderer {
public:
    static void describe(Class<StripRenderer>& c);

    Bounds bounds() override;
    Shape shape(const View& view) override;
    void fingerprint(Fingerprint& print) override;

    float startWidth = 1, endWidth = 1;  ///< metres
    float widthMultiplier = 1;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};

protected:
    virtual std::vector<Vector3> worldPoints() = 0;

private:
    Mesh strip_;
};

class LineRenderer : public StripRenderer {
public:
    static void describe(Class<LineRenderer>& c);

    std::vector<Vector3> positions{Vector3{0, 0, 0}, Vector3{0, 0, 1}};
    bool useWorldSpace = true;
    bool loop = false;

private:
    std::vector<Vector3> worldPoints() override;
};

/// A smoothed strip along the way its object has come, starting at the object.
class TrailRenderer : public StripRenderer {
public:
    static void describe(Class<TrailRenderer>& c);

    int positionCount() const { return int(points_.size()); }
    void clear() { points_.clear(); }

    bool emitting = true;
    float time = 1;                   ///< seconds that a point lasts
    float minVertexDistance = 0.05f;  ///< metres

protected:
    void onLateFrame() override;

private:
    struct Point {
        Vector3 position;
        float age = 0;
    };

    std::vector<Vector3> worldPoints() override;

    std::vector<Point> points_;  ///< newest first
};

}  // namespace mavu
