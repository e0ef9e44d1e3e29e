// A thin line with a halo, so that it shows on any paint, and equally thick at any zoom.
// It runs along the middle of its quad, or with _Ring round the circle inside uv 0 to 1.
#pragma transparent
#pragma depth off
#pragma color _Color 0 0 0 1
#pragma color _Halo 1 1 1 0.7
#pragma float _Ring 0 RING

vec4 shade() {
#ifdef RING
    float across = length(vRawUv - 0.5) - 0.5;
#else
    float across = vRawUv.y - 0.5;
#endif
    float pixels = abs(across) / max(length(vec2(dFdx(across), dFdy(across))), 1e-6);
    return mixWeighted(vec4(_Halo.rgb, _Halo.a * saturate(2.2 - pixels)), vColor, saturate(1.2 - pixels));
}
