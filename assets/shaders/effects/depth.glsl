// Writes depth only, for shadow maps.
#pragma float _Cull 2

vec4 shade() { return vec4(1.0); }
