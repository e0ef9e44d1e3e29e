// Lays a premultiplied picture over the straight one in _Below, for drivers whose shaders cannot read the target.
#pragma cull off
#pragma texture _MainTex
#pragma texture _Below

vec4 shade() {
    vec4 above = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    vec4 below = texelFetch(_Below, ivec2(gl_FragCoord.xy), 0);
    return mixWeighted(below, vec4(above.rgb / max(above.a, 1e-9), 1.0), above.a);
}
