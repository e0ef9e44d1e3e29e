// The colour of the unlit shaders.
vec4 flatColor() {
#ifdef TEXTURED
    return vColor * _TintColor * texture(_MainTex, vUv);
#else
    return vColor * _TintColor;
#endif
}
