// A painted layer at the opacity _alpha.
#pragma transparent
#pragma skipsBlank
#pragma depth off
#pragma texture _MainTex
#pragma float _alpha 1

vec4 shade() { return picture(_MainTex, _MainTex_Info, vUv) * vec4(1.0, 1.0, 1.0, _alpha); }
