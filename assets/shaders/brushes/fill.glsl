// Colours _Region, the part of the paper that the renderer has found round the seed _Point.
#pragma transparent
#pragma blend max
#pragma depth off
#pragma color _Color 1 1 1 1
#pragma texture _Region
#pragma vector _Point 0 0 0 0
#pragma float _Pressure 1

vec4 shade() { return vec4(vColor.rgb, vColor.a * _Pressure * texelFetch(_Region, ivec2(gl_FragCoord.xy), 0).a); }
