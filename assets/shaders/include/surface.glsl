// The shading of "lit" and "glass".
vec4 litSurface() {
    vec4 base = vColor;
#ifdef TEXTURED
    base *= texture(_MainTex, vUv);
#endif
    vec3 albedo = base.rgb * base.rgb;
    vec3 normal = surfaceNormal(), toEye = normalize(uEye - vWorld);
    float grazing = 1.0 - saturate(dot(normal, toEye));
    float sharpness = exp2(2.0 + 7.0 * _Glossiness);
    vec3 ambient = ambientLight(normal), diffuse = ambient, shine = vec3(0.0);

    // Light wraps a little past the terminator, and furthest in the surface's own colour, as it does in clay.
    vec3 wrap = 0.04 + 0.2 * albedo;
#define ADD_LIGHT(source) {                                                      \
        Incoming light = source(normal);                                         \
        vec3 color = light.color * light.visible * light.pattern;                \
        float facing = dot(normal, light.direction);                             \
        vec3 lit = clamp((facing + wrap) / (1.0 + wrap), 0.0, 1.0);              \
        diffuse += color * lit * (0.35 + 0.65 * lit);                            \
        float glint = saturate(dot(normal, normalize(light.direction + toEye))); \
        glint = glint / (sharpness - sharpness * glint + glint);                 \
        shine += color * (glint * glint * saturate(facing * 2.0));               \
    }
    EACH_LIGHT(ADD_LIGHT)
    shine *= 1.0 + sharpness * 0.25;

    float sheen = grazing * grazing * grazing;
    vec3 light = albedo * diffuse + shine * (0.01 + 0.05 * _Glossiness) + ambient * (sheen * 0.3 * brightness(albedo));
#ifdef METAL
    // A bright band above the horizon stands in for a studio's soft boxes: a plain sky alone would look dull.
    vec3 mirrored = reflect(-toEye, normal);
    float soft = 0.5 - 0.45 * _Glossiness;
    float studio = 0.45 + 1.7 * smoothstep(-soft, soft, mirrored.y) * (1.0 - 0.75 * saturate(mirrored.y));
    vec3 metal = surroundings(mirrored) * studio + diffuse * (0.45 - 0.35 * _Glossiness) + shine * 0.3;
    light = mix(light, metal * mix(albedo, vec3(1.0), sheen * 0.6), _Metallic);
#endif
    return vec4(develop(light + _EmissionColor.rgb * _EmissionColor.rgb), base.a);
}
