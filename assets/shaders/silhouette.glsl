// One flat colour that still casts a shadow.
#pragma casts
#pragma color _Color 0.08 0.08 0.1 1
#pragma float _Cull 2

vec4 shade() { return vec4(_Color.rgb, 1.0); }
