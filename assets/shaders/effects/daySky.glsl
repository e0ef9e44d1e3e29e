// The sky at an hour of the day, premultiplied. Each part is compiled in only while it shows.
#pragma sky
#pragma vector _Sun 0 1 0 1
#pragma texture _Noise
#pragma float _Drift 0
#pragma float _Turn 0
#pragma float _Opacity 1
#pragma float _Atmosphere 0 ATMOSPHERE
#pragma float _Clouds 0 CLOUDS
#pragma float _Space 0 SPACE
#pragma float _Stars 0 STARS
#pragma float _SunDisc 0 SUN
#pragma float _MoonDisc 0 MOON

float noise(vec2 at) { return textureLod(_Noise, at, 0.0).r; }

// 1 while the sun is at the horizon.
float twilight() { return saturate(1.0 - abs(_Sun.y - 0.03) * 3.6); }

vec3 atmosphere(vec3 d, float towardsSun) {
    float low = 1.0 - abs(d.y);
    low *= low;
    vec3 zenith = mix(vec3(0.015, 0.025, 0.07), vec3(0.22, 0.45, 0.85), _Sun.w);
    vec3 horizon = mix(vec3(0.06, 0.08, 0.16), vec3(0.76, 0.85, 0.94), _Sun.w);
    float side = towardsSun * 0.5 + 0.5;
    horizon = mix(horizon, mix(vec3(0.72, 0.46, 0.52), vec3(1.0, 0.56, 0.22), side), twilight() * (0.7 + 0.3 * side));
    vec3 color = mix(zenith, horizon, low * low);
    color += vec3(1.0, 0.8, 0.55) * (_Sun.w * 0.3 / (1.0 + 45.0 * (1.0 - towardsSun)));
    vec3 land = mix(vec3(0.05, 0.055, 0.08), vec3(0.44, 0.44, 0.43), _Sun.w) + vec3(0.08, 0.02, 0.0) * twilight();
    return mix(color, land, smoothstep(0.0, -0.2, d.y));
}

float stars(vec3 d) {
    vec3 at = d * 70.0, cell = floor(at);
    vec3 chance = fract(cell * vec3(0.1031, 0.103, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yxx) * chance.zyx);
    float size = fract(chance.x * 37.0 + chance.y * 11.0);
    return saturate(1.0 - length(at - cell - 0.25 - chance * 0.5) * 7.0) * size * size * 2.2;
}

vec4 clouds(vec3 d, float towardsSun) {
    vec2 at = d.xz / (abs(d.y) + 0.22) * 0.17 + vec2(_Drift, 0.31);
    float density = noise(at), nearerSun = noise(at + _Sun.xz * 0.012 - d.xz * 0.008);
    float cover = smoothstep(0.5, 0.66, density) * smoothstep(0.0, 0.12, d.y);
    vec3 lit = mix(mix(vec3(0.17, 0.19, 0.27), vec3(1.0), _Sun.w), vec3(1.0, 0.68, 0.48), twilight() * 0.85);
    vec3 shaded = mix(vec3(0.07, 0.08, 0.13), vec3(0.66, 0.71, 0.8), _Sun.w);
    float sunlit = saturate(0.85 + (density - nearerSun) * 5.0 - (density - 0.55) * 2.2 + towardsSun * 0.1);
    return vec4(mix(shaded, lit, sunlit), 1.0) * cover;
}

vec4 shade() {
    vec3 d = normalize(vNormal);
    float towardsSun = dot(d, _Sun.xyz), dark = 1.0, aboveLand = 1.0;
    vec3 fixedStars = vec3(mat2(cos(_Turn), sin(_Turn), -sin(_Turn), cos(_Turn)) * d.xy, d.z);
    vec4 sky = vec4(0.0);
#ifdef ATMOSPHERE
    sky = vec4(atmosphere(d, towardsSun), 1.0);
    aboveLand = smoothstep(-0.02, 0.02, d.y);
    dark = saturate(1.0 - _Sun.w * 2.0) * aboveLand;
#endif
#ifdef SPACE
    float offBand = dot(fixedStars, vec3(0.6, 0.72, 0.35));
    float dust = noise(fixedStars.xz * 0.45 + fixedStars.y * 0.3);
    sky.rgb += (vec3(0.012, 0.015, 0.04) + vec3(0.3, 0.26, 0.46) * dust * dust / (1.0 + 40.0 * offBand * offBand)) * dark;
#endif
#ifdef STARS
    sky.rgb += vec3(0.9, 0.93, 1.0) * stars(fixedStars) * dark;
#endif
#ifdef SUN
    float glare = smoothstep(0.99935, 0.9995, towardsSun) + 0.55 / (1.0 + 700.0 * (1.0 - towardsSun));
    sky.rgb += mix(vec3(1.0, 0.96, 0.85), vec3(1.0, 0.65, 0.3), twilight()) * glare * aboveLand;
#endif
#ifdef MOON
    float disc = smoothstep(0.99925, 0.99935, -towardsSun) * aboveLand;
    sky.rgb += vec3(0.5, 0.6, 0.85) * (0.25 * aboveLand / (1.0 + 400.0 * (1.0 + towardsSun)));
    sky.rgb = mix(sky.rgb, vec3(0.93, 0.94, 0.97) * (0.55 + 0.6 * noise(fixedStars.xz * 4.0)), disc);
#endif
#ifdef CLOUDS
    vec4 cloud = clouds(d, towardsSun);
    sky = sky * (1.0 - cloud.a) + cloud;
#endif
    return vec4(sky.rgb, sky.a * _Opacity);
}
