// Lays a picture over the target, its alpha scaled by _alpha.
#pragma transparent
#pragma skipsBlank
#pragma texture _MainTex
#pragma float _alpha 1

vec4 shade() {
    vec4 color = picture(_MainTex, _MainTex_Info, vUv);
    return vec4(color.rgb, color.a * _alpha);
}
