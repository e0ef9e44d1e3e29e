// A sky from a picture of longitude and latitude. A _SkyTint of mid grey leaves it as it is.
#pragma sky
#pragma texture _MainTex
#pragma color _SkyTint 0.5 0.5 0.5 1
#pragma color _GroundColor 0.3 0.3 0.3 1

vec4 shade() {
    vec3 d = normalize(vNormal);
    vec2 uv = vec2(atan(d.x, d.z) / (2.0 * PI), asin(d.y) / PI) + 0.5;
    return vec4(textureLod(_MainTex, uv, 0.0).rgb * _SkyTint.rgb * 2.0, 1.0);
}
