// What both stages of every shader know.
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;

const float PI = 3.14159265;

uniform mat4 uWorldToClip;
uniform vec3 uEye;
uniform vec2 uViewport; // pixels

VARYING vec2 vUv;    // with the main texture's scale and offset
VARYING vec2 vRawUv; // as the mesh has it
VARYING vec4 vColor; // vertex colour times _Color
VARYING vec3 vWorld;
VARYING vec3 vNormal;

// A directional light's shadow map is an orthographic view, so where a point lies on it changes linearly across a
// triangle: the vertex stage finds that for the corners, and the fragment stage adds only the lift along the normal.
#ifdef SHADOW_ON_MAP0
uniform mat4 uShadowMatrix0;
VARYING vec3 vOnShadowMap0;
#endif
#ifdef SHADOW_ON_MAP1
uniform mat4 uShadowMatrix1;
VARYING vec3 vOnShadowMap1;
#endif
#ifdef SHADOW_ON_MAP2
uniform mat4 uShadowMatrix2;
VARYING vec3 vOnShadowMap2;
#endif
#ifdef SHADOW_ON_MAP3
uniform mat4 uShadowMatrix3;
VARYING vec3 vOnShadowMap3;
#endif

float saturate(float x) { return clamp(x, 0.0, 1.0); }
float brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
