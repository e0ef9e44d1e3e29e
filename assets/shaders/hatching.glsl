// A pen drawing: contours, and shade as hatching that crosses where it is darkest.
#pragma lit
#pragma contours effects/contour
#pragma color _Color 0.97 0.95 0.9 1
#pragma color _ShadowColor 0.2 0.18 0.2 1
#pragma float _Cull 2
#include "contourProperties"

float hatch(float across, float weight) { return saturate((weight - abs(fract(across) - 0.5) * 2.0) * 2.5); }

vec4 shade() {
    vec3 normal = surfaceNormal();
    float amount = brightness(ambientLight(normal));
#define ADD_LIGHT(source) {                                                                                         \
        Incoming light = source(normal);                                                                            \
        amount += brightness(light.color) * light.visible * light.pattern * saturate(dot(normal, light.direction)); \
    }
    EACH_LIGHT(ADD_LIGHT)

    vec2 at = pixelPlace() * (110.0 / uViewport.y);
    float ink = max(hatch(at.x - at.y, (0.75 - amount) * 0.7), hatch(at.x + at.y, (0.3 - amount) * 1.8));
    return vec4(mix(_Color.rgb, _ShadowColor.rgb, ink), 1.0);
}
