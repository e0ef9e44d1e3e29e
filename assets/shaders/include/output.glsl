// The end of every fragment stage. Fixed blending cannot keep straight alpha, so there the shader blends.
#if defined(FETCH_OVER) || defined(FETCH_MIX)
layout(location = 0) inout vec4 result;
#else
layout(location = 0) out vec4 result;
#endif

void main() {
    vec4 color = shade();
#if defined(FETCH_OVER)
    result = mixWeighted(result, vec4(color.rgb, 1.0), saturate(color.a));
#elif defined(FETCH_MIX)
    result = mixWeighted(result, color, coverage);
#elif defined(PREMULTIPLY)
    result = vec4(color.rgb * color.a, color.a);
#else
    result = vec4(color.rgb, color.a * coverage);
#endif
}
