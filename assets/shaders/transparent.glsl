// An unlit colour or picture with alpha: sprites, lines, text and particles.
#pragma transparent
#pragma color _Color 1 1 1 1
#pragma color _TintColor 1 1 1 1
#pragma texture _MainTex TEXTURED
#pragma float _Cull 0
#include "flat"

vec4 shade() { return flatColor(); }
