// Six views around a point lie in one texture, three across and two up, in the order +x -x +y -y +z -z.
// Each sees a little beyond its face, so that filters never reach a neighbour.
const float cubeOverscan = 1.06;

// xy: where the direction lies in the texture; z: how far it reaches along its face's axis.
vec3 cubeLookup(vec3 d) {
    vec3 a = abs(d);
    vec3 local = vec3(d.x * sign(d.z), d.y, a.z);
    vec2 tile = vec2(d.z > 0.0 ? 1.0 : 2.0, 1.0);
    if (a.x >= a.y && a.x >= a.z) {
        local = vec3(-d.z * sign(d.x), d.y, a.x);
        tile = vec2(d.x > 0.0 ? 0.0 : 1.0, 0.0);
    } else if (a.y >= a.z) {
        local = vec3(d.x, -d.z * sign(d.y), a.y);
        tile = d.y > 0.0 ? vec2(2.0, 0.0) : vec2(0.0, 1.0);
    }
    return vec3((tile + 0.5 + local.xy * (0.5 / cubeOverscan) / local.z) / vec2(3.0, 2.0), local.z);
}
