// Colours each plane of a form by the way it faces.
#pragma casts
#pragma color _Color 1 1 1 1
#pragma float _Cull 2

vec4 shade() { return vec4((normalize(vNormal) * 0.5 + 0.5) * _Color.rgb, 1.0); }
