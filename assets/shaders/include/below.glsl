// What the target held before this draw, as far round the drawn mesh as half its size. Each draw copies those pixels.
uniform sampler2D _Below;
uniform vec4 _Below_Place; // left, bottom, width, height

// `pixel` is measured as gl_FragCoord is.
vec4 below(vec2 pixel) {
    vec4 sum = weighedSample(_Below, vec4(_Below_Place.zw, 1.0, 0.0), (pixel - _Below_Place.xy) / _Below_Place.zw);
    return vec4(sum.rgb / max(sum.a, 1e-9), sum.a);
}
