// One copy of this is compiled for each light, with its number in place of the dollar sign.
uniform vec4 uLightPosition$;  // w: 1 / range^2
uniform vec4 uLightDirection$; // towards the light; w: cosine of half the cone
uniform vec3 uLightColor$;
uniform mat4 uCookieMatrix$;
uniform sampler2D uCookie$;
uniform vec4 uShadowInfo$; // size of the map, size of a texel (at 1 m, unless directional), near plane
uniform sampler2DShadow uShadowMap$;

#ifdef SHADOW$ // it names the filter
float shadow$(vec3 normal, float range) {
    vec3 lift = normal * (uShadowInfo$.z * range * 1.2);
#ifdef SHADOW_ON_MAP$
    vec3 at = vOnShadowMap$ + mat3(uShadowMatrix$) * lift;
#elif LIGHT$ == POINT
    vec3 at = cubeLookup(vWorld + lift - uLightPosition$.xyz);
    at.z = 1.0 - uShadowInfo$.w / at.z;
#else
    vec4 projected = uShadowMatrix$ * vec4(vWorld + lift, 1.0);
    vec3 at = projected.xyz / projected.w;
#endif
    float visible = SHADOW$(uShadowMap$, vec3(at.xy, min(at.z, 1.0)), uShadowInfo$.xy);
    return max(abs(at.x - 0.5), abs(at.y - 0.5)) < 0.5 ? visible : 1.0;
}
#endif

Incoming light$(vec3 normal) {
    Incoming light = Incoming(uLightDirection$.xyz, uLightColor$, 1.0, 1.0);
    float range = 1.0;
#if LIGHT$ != DIRECTIONAL
    vec3 offset = uLightPosition$.xyz - vWorld;
    range = max(length(offset), 1e-4);
    light.direction = offset / range;
    float reach = range * range * uLightPosition$.w;
    light.color *= saturate(1.0 - reach) / (1.0 + 12.0 * reach);
#endif
#if LIGHT$ == SPOT
    float inside = (dot(light.direction, uLightDirection$.xyz) - uLightDirection$.w) / (1.0 - uLightDirection$.w);
    light.color *= smoothstep(0.0, 0.35, inside);
#endif
#ifdef COOKIE$
    vec4 onCookie = uCookieMatrix$ * vec4(vWorld, 1.0);
    light.pattern = textureLod(uCookie$, fract(onCookie.xy / onCookie.w), 0.0).r;
#endif
#ifdef SHADOW$
    light.visible = shadow$(normal, range);
#endif
    return light;
}
