// The ink lines of the toon and line-art shaders.
#pragma vertex edge
#pragma cull off
#include "contourProperties"

vec4 shade() { return vec4(_OutlineColor.rgb, 1.0); }
