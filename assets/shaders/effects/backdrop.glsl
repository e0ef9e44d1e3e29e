// A camera's background colour, premultiplied, behind a sky.
#pragma sky
#pragma color _Color 0 0 0 0

vec4 shade() { return _Color; }
