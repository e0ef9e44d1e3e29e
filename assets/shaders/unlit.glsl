// An opaque colour or picture that light does not touch.
#pragma color _Color 1 1 1 1
#pragma color _TintColor 1 1 1 1
#pragma texture _MainTex TEXTURED
#pragma float _Cull 0
#include "flat"

vec4 shade() { return vec4(flatColor().rgb, 1.0); }
