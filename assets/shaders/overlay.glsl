// Like "transparent", but in front of everything: handles, gizmos and markers.
#pragma transparent
#pragma queue 4000
#pragma depth off
#pragma color _Color 1 1 1 1
#pragma color _TintColor 1 1 1 1
#pragma texture _MainTex TEXTURED
#pragma float _Cull 0
#include "flat"

vec4 shade() { return flatColor(); }
