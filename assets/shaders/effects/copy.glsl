// Replaces the target by a picture. _Exact says that texels land on pixels, so that nothing needs filtering.
#pragma texture _MainTex
#pragma float _Exact 0 EXACT

vec4 shade() {
#ifdef EXACT
    return textureLod(_MainTex, (floor(vUv * _MainTex_Info.xy) + 0.5) / _MainTex_Info.xy, 0.0);
#else
    return picture(_MainTex, _MainTex_Info, vUv);
#endif
}
