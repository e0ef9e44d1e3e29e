// Covers the picture; vNormal is the direction in which each pixel looks.
uniform mat3 uScreenToRay;

void main() {
    vNormal = uScreenToRay * vec3(aPosition.xy * 2.0, 1.0);
    vColor = _Color;
    gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
}
