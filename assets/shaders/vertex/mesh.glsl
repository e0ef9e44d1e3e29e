// The ordinary vertex stage.
void main() {
    vec4 world = uToWorld * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalToWorld * aNormal;
    vRawUv = aUv;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor * _Color;
    gl_Position = uWorldToClip * world;
#ifdef SHADOW_ON_MAP0
    vOnShadowMap0 = (uShadowMatrix0 * world).xyz;
#endif
#ifdef SHADOW_ON_MAP1
    vOnShadowMap1 = (uShadowMatrix1 * world).xyz;
#endif
#ifdef SHADOW_ON_MAP2
    vOnShadowMap2 = (uShadowMatrix2 * world).xyz;
#endif
#ifdef SHADOW_ON_MAP3
    vOnShadowMap3 = (uShadowMatrix3 * world).xyz;
#endif
}
