// Shrinks the picture to a quarter and keeps what is brighter than the threshold.
#pragma cull off
#pragma texture _MainTex
#pragma float _Threshold 0.6

vec4 shade() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 4; ++i)
        sum += textureLod(_MainTex, vUv + (vec2(i & 1, i >> 1) - 0.5) * 0.5 / uViewport, 0.0).rgb;
    vec3 color = sum * 0.25;
    return vec4(color * smoothstep(_Threshold, _Threshold + 0.3, brightness(color)), 1.0);
}
