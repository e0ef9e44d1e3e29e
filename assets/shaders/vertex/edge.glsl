// Draws a mesh's contours as strips of even width on the screen. Each corner has its edge's other end in aNormal
// and its side of the strip in aUv.x.
void main() {
    vec3 here = (uToWorld * vec4(aPosition, 1.0)).xyz;
    vec4 there = uWorldToClip * (uToWorld * vec4(aNormal, 1.0));
    float range = distance(uEye, here);
    float lift = min(_Offset1 * 0.02 + _Offset2 * 0.01 * range, range * 0.5);
    vec4 clip = uWorldToClip * vec4(here + (uEye - here) * (lift / range), 1.0);

    vec2 away = (clip.xy / clip.w - there.xy / there.w) * uViewport;
    away /= max(length(away), 1e-6);
    float pixels = _Outline * 2.5 * uViewport.y / 720.0 * clamp(pow(3.5 / range, _ZSmooth / 3.0), 0.3, 3.0);
    clip.xy += (vec2(-away.y, away.x) * aUv.x + away * 0.5) * (pixels * 2.0 * clip.w) / uViewport;
    gl_Position = clip;
}
