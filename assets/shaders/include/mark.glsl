// What the shaders of brush marks share. The tip is the alpha of the main texture, or a disc.
#pragma transparent
#pragma depth off
#pragma color _Color 1 1 1 1
#pragma texture _MainTex TIP
// How much of the colour one mark lays down.
#pragma float _Flow 1
#pragma float _Pressure 1
// A tip that is tiled needs a round edge of its own.
#pragma float _Round 0 ROUND
// The paper's grain. It stays where it is, so that it shows however many marks overlap.
#pragma texture _Tooth TOOTH
// The part of the grain's height at which colour begins to stay, and at which it stays fully.
#pragma vector _Bite 0 1 0 0

// Sharp and smooth at any size. Its quad should reach a pixel beyond it.
float disc() {
    float pixel = length(vec2(dFdx(vRawUv.x), dFdy(vRawUv.x)));
    float radius = 0.5 / pixel, drawn = max(radius, 0.5);
    // A line thinner than a pixel is drawn fainter instead.
    return saturate(drawn + 0.5 - length(vRawUv - 0.5) / pixel) * radius / drawn;
}

vec4 mark() {
#ifdef TIP
    float amount = texture(_MainTex, vUv).a;
#else
    float amount = disc();
#endif
#ifdef ROUND
    amount *= 1.0 - smoothstep(0.3, 0.5, length(vRawUv - 0.5));
#endif
#ifdef TOOTH
    float height = texture(_Tooth, vWorld.xy / _Tooth_Info.xy).a;
    amount *= smoothstep(_Bite.x, _Bite.y, height + (amount - 1.0) * 0.35);
#endif
    return vec4(vColor.rgb, saturate(vColor.a) * amount * _Flow * saturate(_Pressure));
}
