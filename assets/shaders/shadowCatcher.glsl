// A level floor that shows only the shadows falling on it, and darkens where things come close.
#pragma lit
#pragma catcher
#pragma transparent
#pragma queue 2600
#pragma color _Color 0.03 0.035 0.07 0.42
#pragma float _Contact 0.7

uniform sampler2D uContactMap;
uniform vec4 uContactArea; // scale and offset from world x and z to the map

vec4 shade() {
    vec3 up = vec3(0.0, 1.0, 0.0);
    float blocked = 0.0, total = brightness(uAmbient);
#define ADD_LIGHT(source) {                                                          \
        Incoming light = source(up);                                                 \
        float strength = brightness(light.color) * saturate(light.direction.y * 2.0); \
        total += strength;                                                           \
        blocked += strength * (1.0 - light.visible);                                 \
    }
    EACH_LIGHT(ADD_LIGHT)

    float contact = _Contact * textureLod(uContactMap, vWorld.xz * uContactArea.xy + uContactArea.zw, 0.0).a;
    return vec4(_Color.rgb, 1.0 - (1.0 - _Color.a * blocked / (total + 1e-4)) * (1.0 - contact));
}
