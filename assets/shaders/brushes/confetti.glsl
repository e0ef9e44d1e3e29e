// Marks of many colours, each laid over the others and made as vivid as its hue allows.
#include "mark"

vec4 shade() {
    vec4 color = mark();
    float low = min(color.r, min(color.g, color.b)), high = max(color.r, max(color.g, color.b));
    return vec4(mix(vec3(0.2), vec3(0.97), (color.rgb - low) / max(high - low, 1e-4)), color.a);
}
