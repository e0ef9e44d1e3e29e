// Where a point lies on one light's shadow map. Both stages of lit shaders have one copy for each light, with its
// number in place of the dollar sign.
uniform mat4 uShadowMatrix$;

// A directional light's shadow map is an orthographic view, so where a point lies on it changes linearly across a
// triangle: the vertex stage finds that for the corners, and the fragment stage adds only the lift along the normal.
#ifdef SHADOW_ON_MAP$
VARYING vec3 vOnShadowMap$;
#endif

#ifdef VERTEX_STAGE
void findOnShadowMap$(vec3 world) {
#ifdef SHADOW_ON_MAP$
    vOnShadowMap$ = (uShadowMatrix$ * vec4(world, 1.0)).xyz;
#endif
}
#endif
