// One colour, behind the layers.
#pragma transparent
#pragma blend replace
#pragma depth off
#pragma color _Color 1 1 1 1

vec4 shade() { return vColor; }
