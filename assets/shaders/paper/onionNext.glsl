// A later frame of an animation: its shapes in one colour, at the opacity _alpha.
#pragma transparent
#pragma skipsBlank
#pragma depth off
#pragma texture _MainTex
#pragma float _alpha 1

vec4 shade() { return vec4(0.0, 0.6, 0.2, picture(_MainTex, _MainTex_Info, vUv).a * _alpha); }
