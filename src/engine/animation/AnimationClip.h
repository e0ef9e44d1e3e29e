#pragma once

#include "engine/core/Entity.h"

namespace mavu {

/// The keys of one property of one node. Between keys it is interpolated linearly.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };

    std::string path;  ///< From the animator's object to the node.
    Property property = Property::Rotation;
    std::vector<float> times;     ///< Seconds, never falling.
    std::vector<Vector4> values;  ///< One for each time: a quaternion, or a vector with w unused.
    bool stepped = false;         ///< Each key holds until the next.

    /// Holds the first and last key outside them.
    Vector4 sample(float time) const;
    static Vector4 blend(Property property, Vector4 from, Vector4 to, float t);

    static void describe(Class<AnimationTrack>& c);
};

/// Keyed motion of the nodes below an animator. A pose is a clip of one key.
class AnimationClip : public Entity {
public:
    std::vector<AnimationTrack> tracks;

    /// Seconds to the last key.
    float length() const;

    static void describe(Class<AnimationClip>& c);
};

inline Vector4 asVector(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion asQuaternion(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

}  // namespace mavu
