// Helpers for the fragment stage.

// How far a shader with `blend mix` moves the target towards its colour.
float coverage = 1.0;

// Mixes two straight-alpha colours, each counting as much as it is opaque.
vec4 mixWeighted(vec4 a, vec4 b, float t) {
    float alpha = mix(a.a, b.a, t);
    return vec4(mix(a.rgb, b.rgb, b.a * t / max(alpha, 1e-9)), alpha);
}

vec4 weigh(vec4 color) {
    float weight = color.a + 1e-7; // never 0, so that a wholly transparent colour survives a copy
    return vec4(color.rgb * weight, weight);
}

// A bilinear sample, premultiplied. Only where alpha varies does it take more than the plain one.
vec4 weighedSample(sampler2D map, vec4 info, vec2 uv) {
    vec4 plain = textureLod(map, uv, 0.0);
    vec4 sum = weigh(plain);
    if (plain.a > 0.0 && plain.a < 1.0 && info.z > 0.0) {
        vec2 texel = uv * info.xy - 0.5, corner = floor(texel), f = texel - corner;
        f = floor(f * 256.0 + 0.5) / 256.0; // keeps rounding noise out of exact copies
        sum = vec4(0.0);
        for (int i = 0; i < 4; ++i) {
            vec2 side = vec2(i & 1, i >> 1), share = mix(1.0 - f, f, side);
            sum += weigh(textureLod(map, (corner + side + 0.5) / info.xy, 0.0)) * share.x * share.y;
        }
    }
    return sum;
}

// Reads a straight-alpha picture without dark fringes, and without sparkle when it is shown smaller.
// `info` is the texture's NAME_Info: width, height, and 1 unless it is point-filtered.
vec4 picture(sampler2D map, vec4 info, vec2 uv) {
    vec2 dx = dFdx(uv), dy = dFdy(uv);
    float footprint = max(length(dx * info.xy), length(dy * info.xy)) * info.z;
    int side = int(clamp(footprint * 0.6 + 1.1, 1.0, 8.0));
    vec2 stepX = dx / float(side), stepY = dy / float(side);
    vec2 start = uv - (stepX + stepY) * (0.5 * float(side - 1));
    vec4 sum = vec4(0.0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            sum += weighedSample(map, info, start + stepX * float(x) + stepY * float(y));
    return vec4(sum.rgb / sum.a, sum.a / float(side * side));
}
