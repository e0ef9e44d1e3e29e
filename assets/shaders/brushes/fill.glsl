// Lays _Region over the paper: what the renderer has worked out for the part of it round the seed _Point, in the
// colour and at the pressure of the mark.
#pragma transparent
#pragma blend replace
#pragma depth off
#pragma color _Color 1 1 1 1
#pragma texture _Region
#pragma vector _Point 0 0 0 0
#pragma float _Pressure 1

vec4 shade() { return texelFetch(_Region, ivec2(gl_FragCoord.xy), 0); }
