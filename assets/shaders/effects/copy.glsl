// Replaces the target by a picture.
#pragma texture _MainTex

vec4 shade() { return picture(_MainTex, _MainTex_Info, vUv); }
