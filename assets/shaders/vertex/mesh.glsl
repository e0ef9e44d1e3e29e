// The ordinary vertex stage.
void main() {
    vec4 world = uToWorld * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalToWorld * aNormal;
    vRawUv = aUv;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor * _Color;
    gl_Position = uWorldToClip * world;
    FIND_ON_SHADOW_MAPS(world.xyz)
}
