// The picture to draw from, washed towards white by _white.
#pragma transparent
#pragma depth off
#pragma texture _MainTex
#pragma float _alpha 1
#pragma float _white 0

vec4 shade() {
    vec4 color = picture(_MainTex, _MainTex_Info, vUv);
    return vec4(mix(color.rgb, vec3(1.0), _white), color.a * _alpha);
}
