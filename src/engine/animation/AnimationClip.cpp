/*
 * Finds the value of a track at a given time by searching its sorted key times and blending the
 * two keys around it. Rotations are blended by slerp, other properties linearly.
 */
#include "engine/animation/AnimationClip.h"

namespace mavu {

Vector4 AnimationTrack::blend(Property property, Vector4 from, Vector4 to, float t) {
    if (t <= 0) return from;
    if (t >= 1) return to;
    return property == Property::Rotation ? asVector(slerp(asQuaternion(from), asQuaternion(to), t))
                                          : lerp(from, to, t);
}

Vector4 AnimationTrack::sample(float time) const {
    const size_t count = std::min(times.size(), values.size());
    // Without keys the result is the identity quaternion, which read as a position or scale is
    // zero.
    if (count == 0) return {0, 0, 0, 1};
    // The first key later than the time: with keys at 0, 1 and 2, time 1 gives index 2, so key 1
    // applies in full.
    const size_t next = std::upper_bound(times.begin(), times.begin() + count, time) - times.begin();
    if (next == 0) return values[0];
    if (next == count || stepped) return values[next - 1];
    return blend(property, values[next - 1], values[next], inverseLerp(times[next - 1], times[next], time));
}

void AnimationTrack::describe(Class<AnimationTrack>& c) {
    c.field("path", &AnimationTrack::path);
    c.field("property", &AnimationTrack::property);
    c.field("times", &AnimationTrack::times);
    c.field("values", &AnimationTrack::values);
    c.field("stepped", &AnimationTrack::stepped);
}

float AnimationClip::length() const {
    float last = 0;
    for (const AnimationTrack& track : tracks)
        if (!track.times.empty()) last = std::max(last, track.times.back());
    return last;
}

void AnimationClip::describe(Class<AnimationClip>& c) { c.field("tracks", &AnimationClip::tracks); }

}  // namespace mavu
