// A studio backdrop: the tint above, melting into the ground colour below. _HorizonColor adds a glow by its alpha.
#pragma sky
#pragma color _SkyTint 0.5 0.5 0.5 1
#pragma color _GroundColor 0.3 0.3 0.3 1
#pragma color _HorizonColor 1 1 1 0.06

vec4 shade() {
    float height = vNormal.y * inversesqrt(dot(vNormal, vNormal));
    vec3 color = mix(_GroundColor.rgb, _SkyTint.rgb, smoothstep(-1.0, 0.05, height));
    return vec4(mix(color, _HorizonColor.rgb, _HorizonColor.a / (1.0 + 22.0 * height * height)), 1.0);
}
