// Ink contours on a flat fill.
#pragma casts
#pragma contours effects/contour
#pragma color _Color 1 1 1 1
#pragma float _Cull 2
#include "contourProperties"

vec4 shade() { return vec4(_Color.rgb, 1.0); }
