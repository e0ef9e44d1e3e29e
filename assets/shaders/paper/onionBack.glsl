// An earlier frame of an animation: its shapes in one colour, at the opacity _alpha.
#pragma transparent
#pragma skipsBlank
#pragma depth off
#pragma texture _MainTex
#pragma float _alpha 1

vec4 shade() { return vec4(0.9, 0.1, 0.1, picture(_MainTex, _MainTex_Info, vUv).a * _alpha); }
