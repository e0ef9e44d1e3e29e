// Prepares a picture for being shown with one plain sample a pixel.
#pragma texture _MainTex

vec4 shade() {
    vec4 color = picture(_MainTex, _MainTex_Info, vUv);
    return vec4(color.rgb * color.a, color.a);
}
