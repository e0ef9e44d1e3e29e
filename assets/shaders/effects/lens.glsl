// Shows six views around the camera through a wide lens. _Kind counts as LensKind does.
#pragma cull off
#pragma color _Color 0 0 0 1
#pragma texture _MainTex
#pragma float _Kind 0
#pragma vector _Extent 1 1 0 0
#include "cube"

// xyz: the direction that a point of the image shows; w: how far inside the image it is.
vec4 roundLens(int kind, vec2 at) {
    float r = max(length(at), 1e-6), angle = r, rim = PI;
    if (kind == 0) { angle = 2.0 * atan(r * 0.5); rim = 1e6; }
    if (kind == 2) { angle = 2.0 * asin(min(r * 0.5, 1.0)); rim = 2.0; }
    if (kind == 3) { angle = asin(min(r, 1.0)); rim = 1.0; }
    return vec4(at / r * sin(angle), cos(angle), rim - r);
}

vec4 mapLens(int kind, vec2 at) {
    if (kind == 6)
        return vec4(sin(at.x), cos(at.x) * sin(at.y), cos(at.x) * cos(at.y), min(PI - abs(at.y), PI - abs(at.x)));
    float latitude = kind == 5 ? 1.25 * atan(sinh(0.8 * at.y)) : at.y;
    return vec4(cos(latitude) * sin(at.x), sin(latitude), cos(latitude) * cos(at.x), PI * 0.5 - abs(latitude));
}

vec4 shade() {
    int kind = int(_Kind);
    vec2 at = (vUv * 2.0 - 1.0) * _Extent.xy;
    vec4 seen = kind < 4 ? roundLens(kind, at) : mapLens(kind, at);
    float inside = saturate(seen.w * uViewport.y / (2.0 * _Extent.y) + 0.5);
    return mix(_Color, textureLod(_MainTex, cubeLookup(seen.xyz).xy, 0.0), inside);
}
