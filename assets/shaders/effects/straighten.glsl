// Turns a premultiplied picture into straight alpha. Where nothing was drawn it gives _Color's colour.
#pragma cull off
#pragma color _Color 0 0 0 1
#pragma texture _MainTex

vec4 shade() {
    vec4 color = textureLod(_MainTex, vUv, 0.0);
    return vec4(color.a > 0.0 ? color.rgb / color.a : max(color.rgb, _Color.rgb), color.a);
}
