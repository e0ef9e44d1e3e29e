// Clay, plaster, wood, plastic or metal under the scene's lights.
#pragma lit
#pragma color _Color 1 1 1 1
#pragma texture _MainTex TEXTURED
#pragma float _Glossiness 0.2
#pragma float _Metallic 0 METAL
#pragma color _EmissionColor 0 0 0 1
#pragma float _Cull 2
#include "surface"

vec4 shade() { return vec4(litSurface().rgb, 1.0); }
