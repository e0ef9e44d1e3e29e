// The outline around what is selected.
#pragma vertex edge
#pragma cull off
#pragma depth off
#include "contourProperties"

vec4 shade() { return vec4(_OutlineColor.rgb, 1.0); }
