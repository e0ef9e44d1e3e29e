// Helpers for the fragment stage.

uniform float uRowsTurned; // 1 where the picture is drawn with its top row first

// The pixel's place in the picture as it shows, from its bottom left, whichever way round its rows are drawn.
vec2 pixelPlace() { return vec2(gl_FragCoord.x, mix(gl_FragCoord.y, uViewport.y - gl_FragCoord.y, uRowsTurned)); }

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

// A bilinear sample in which each texel counts as much as it is opaque; premultiplied.
vec4 weighedSample(sampler2D map, vec4 info, vec2 uv) {
    vec2 texel = uv * info.xy - 0.5, low = floor(texel), f = texel - low;
    vec4 corners = vec4(low, low + 1.0);
    ivec4 at = ivec4(clamp(corners - info.w * info.xyxy * floor(corners / info.xyxy), vec4(0.0), info.xyxy - 1.0));
    return mix(mix(weigh(texelFetch(map, at.xy, 0)), weigh(texelFetch(map, at.zy, 0)), f.x),
               mix(weigh(texelFetch(map, at.xw, 0)), weigh(texelFetch(map, at.zw, 0)), f.x), f.y);
}

// Reads a straight-alpha picture without dark fringes, and without sparkle when it is shown smaller. Call it as
// picture(_MainTex, _MainTex_Info, uv) and read that texture in no other way: the engine picks the cheapest variant
// for each draw, and may bind a prepared copy. NAME_Info holds width, height, is filtered, repeats.
vec4 picture(sampler2D map, vec4 info, vec2 uv) {
#if defined(PICTURE_EXACT)
    vec2 inside = uv - info.w * floor(uv);
    return texelFetch(map, ivec2(clamp(inside * info.xy, vec2(0.0), info.xy - 1.0)), 0);
#else
#if defined(PICTURE_PREMULTIPLIED)
    vec4 sum = texture(map, uv);
#elif defined(PICTURE_REDUCED)
    vec2 dx = dFdx(uv), dy = dFdy(uv);
    float side = clamp(ceil(max(length(dx * info.xy), length(dy * info.xy)) * 0.5 - 0.01), 1.0, 8.0);
    vec4 sum = vec4(0.0);
    for (float y = 0.5; y < side; ++y)
        for (float x = 0.5; x < side; ++x)
            sum += weighedSample(map, info, uv + dx * (x / side - 0.5) + dy * (y / side - 0.5));
    sum /= side * side;
#else
    vec4 sum = weighedSample(map, info, uv);
#endif
    return vec4(sum.rgb / max(sum.a, 1e-9), sum.a);
#endif
}
