// Drags what the mark before covered to this one. _BlurTex is the finger, and _Dir leads back to that mark, in pixels.
#pragma transparent
#pragma blend replace
#pragma depth off
#pragma color _Color 1 1 1 1
#pragma texture _BlurTex
#pragma vector _Dir 0 0 0 0
#pragma float _Pressure 1
#pragma float _Flow 1
#include "below"

vec4 shade() {
    float halfMark = 0.5 / length(vec2(dFdx(vRawUv.x), dFdy(vRawUv.x)));
    float amount = texture(_BlurTex, vRawUv).a * saturate(vColor.a) * _Flow * saturate(_Pressure);
    // A mark farther away belongs to another stroke, or to another part of a symmetry.
    if (amount <= 0.0 || length(_Dir.xy) > halfMark) discard;
    return mixWeighted(below(gl_FragCoord.xy), below(gl_FragCoord.xy + _Dir.xy), amount);
}
