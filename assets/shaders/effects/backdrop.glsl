// A camera's background colour, premultiplied, behind a sky.
#pragma sky

vec4 shade() { return _Color; }
