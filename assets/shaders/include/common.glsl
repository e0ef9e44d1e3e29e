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

float saturate(float x) { return clamp(x, 0.0, 1.0); }
float brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
