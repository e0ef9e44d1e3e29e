// What lit shaders share. Light adds up in squared colour, which is near enough to linear and much cheaper.
#include "cube"
#define SPOT 0
#define DIRECTIONAL 1
#define POINT 2

uniform vec3 uAmbient;
uniform vec4 uFog; // colour, density
uniform sampler2D uSurroundings;

struct Incoming {
    vec3 direction; // towards the light
    vec3 color;     // after distance and cone
    float pattern;  // what the cookie lets through
    float visible;  // 0 in shadow
};

#define TAP(x, y) textureLod(map, vec3(x, y, at.z), 0.0)

// Tent filters three and five texels wide, from four and nine bilinear comparisons. `size` is that of the map.
float narrowShadow(sampler2DShadow map, vec3 at, vec2 size) {
    vec2 texel = at.xy * size + 0.5, corner = floor(texel), f = texel - corner;
    vec2 w0 = 3.0 - 2.0 * f, w1 = 1.0 + 2.0 * f;
    vec2 p0 = (corner - 1.5 + (2.0 - f) / w0) / size, p1 = (corner + 0.5 + f / w1) / size;
    return (w0.y * (w0.x * TAP(p0.x, p0.y) + w1.x * TAP(p1.x, p0.y)) +
            w1.y * (w0.x * TAP(p0.x, p1.y) + w1.x * TAP(p1.x, p1.y))) / 16.0;
}

float wideShadow(sampler2DShadow map, vec3 at, vec2 size) {
    vec2 texel = at.xy * size + 0.5, corner = floor(texel), f = texel - corner;
    vec2 w0 = 4.0 - 3.0 * f, w2 = 1.0 + 3.0 * f;
    vec2 p0 = (corner - 2.5 + (3.0 - 2.0 * f) / w0) / size;
    vec2 p1 = (corner - 0.5 + (3.0 + f) / 7.0) / size;
    vec2 p2 = (corner + 1.5 + f / w2) / size;
#define ROW(y) (w0.x * TAP(p0.x, y) + 7.0 * TAP(p1.x, y) + w2.x * TAP(p2.x, y))
    return (w0.y * ROW(p0.y) + 7.0 * ROW(p1.y) + w2.y * ROW(p2.y)) / 144.0;
}

vec3 surfaceNormal() { return normalize(gl_FrontFacing ? vNormal : -vNormal); }

// Brighter and cooler from above, darker and warmer from the floor.
vec3 ambientLight(vec3 normal) {
    return uAmbient * mix(vec3(0.62, 0.52, 0.44), vec3(1.2, 1.25, 1.35), normal.y * 0.5 + 0.5);
}

vec3 surroundings(vec3 direction) {
    vec3 color = textureLod(uSurroundings, cubeLookup(direction).xy, 0.0).rgb;
    return color * color;
}

// From light to the screen's colour: strong light rolls off instead of clipping.
vec3 develop(vec3 light) {
    vec3 excess = max(light - 0.6, 0.0);
    vec3 color = sqrt(light - excess + excess * 0.4 / (excess + 0.4));
#ifdef FOG
    color = mix(uFog.rgb, color, exp(-uFog.a * distance(vWorld, uEye)));
#endif
    return color;
}
