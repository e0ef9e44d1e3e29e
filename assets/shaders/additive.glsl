// Adds its light to what is behind: sparks and glare.
#pragma transparent
#pragma blend add
#pragma color _Color 1 1 1 1
#pragma color _TintColor 1 1 1 1
#pragma texture _MainTex TEXTURED
#pragma float _Cull 0
#include "flat"

vec4 shade() { return flatColor(); }
