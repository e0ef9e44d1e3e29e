// Two flat tones with a rim, a glint and ink lines.
#pragma lit
#pragma contours effects/contour
#pragma color _Color 1 0.87 0.76 1
#pragma texture _MainTex TEXTURED
#pragma color _ShadowColor 0.72 0.6 0.68 1
#pragma color _RimColor 1 1 1 0.35
#pragma color _SpecColor 1 1 1 0.3
#pragma float _Cull 2
#include "contourProperties"

float band(float value, float edge) { return saturate((value - edge) / (fwidth(value) + 1e-4) + 0.5); }

vec4 shade() {
    vec3 base = vColor.rgb;
#ifdef TEXTURED
    base *= texture(_MainTex, vUv).rgb;
#endif
    vec3 normal = surfaceNormal(), toEye = normalize(uEye - vWorld), total = vec3(1e-4);
    float amount = 0.0, glint = 0.0;
#define ADD_LIGHT(source) {                                                                             \
        Incoming light = source(normal);                                                                \
        float strength = brightness(light.color) * light.visible * light.pattern;                       \
        amount += strength * saturate(dot(normal, light.direction));                                    \
        glint = max(glint, min(strength * 2.0, 1.0) * dot(normal, normalize(light.direction + toEye))); \
        total += light.color;                                                                           \
    }
    EACH_LIGHT(ADD_LIGHT)

    float lit = band(amount, 0.2);
    vec3 tint = sqrt(total / max(total.r, max(total.g, total.b)));
    vec3 color = base * mix(_ShadowColor.rgb, tint, lit);
    color = mix(color, _RimColor.rgb, _RimColor.a * lit * band(1.0 - dot(normal, toEye), 0.68));
    return vec4(mix(color, _SpecColor.rgb, _SpecColor.a * band(glint, 0.985)), 1.0);
}
