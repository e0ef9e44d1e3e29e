// A lit surface that lets things show through, less so where it turns away.
#pragma lit
#pragma transparent
#pragma color _Color 0.8 0.9 1 0.35
#pragma texture _MainTex TEXTURED
#pragma float _Glossiness 0.85
#pragma float _Metallic 0 METAL
#pragma color _EmissionColor 0 0 0 1
#pragma float _Cull 2
#include "surface"

vec4 shade() {
    vec4 color = litSurface();
    float grazing = 1.0 - saturate(dot(surfaceNormal(), normalize(uEye - vWorld)));
    return vec4(color.rgb, color.a + color.a * (1.0 - color.a) * grazing * grazing * 3.0);
}
