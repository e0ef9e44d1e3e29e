// A rectangle with round corners. _Radius is a share of its height.
#pragma transparent
#pragma depth off
#pragma color _Color 1 1 1 1
#pragma float _Radius 0.15

vec4 shade() {
    vec2 size = 1.0 / vec2(length(vec2(dFdx(vRawUv.x), dFdy(vRawUv.x))), length(vec2(dFdx(vRawUv.y), dFdy(vRawUv.y))));
    float radius = _Radius * size.y;
    vec2 corner = max((abs(vRawUv - 0.5) - 0.5) * size + radius, 0.0);
    return vec4(vColor.rgb, vColor.a * saturate(radius + 0.5 - length(corner)));
}
