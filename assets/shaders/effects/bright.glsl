// Shrinks the picture to a quarter and keeps what is brighter than the threshold.
#pragma cull off
#pragma texture _MainTex
#pragma float _Threshold 0.6

vec4 shade() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 4; ++i)
        sum += textureLod(_MainTex, vUv + (vec2(i & 1, i >> 1) - 0.5) * 0.5 / uViewport, 0.0).rgb;
    return vec4(max(sum * 0.25 - _Threshold, 0.0) / max(1.0 - _Threshold, 0.01), 1.0);
}
