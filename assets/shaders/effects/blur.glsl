// A Gaussian blur along _Step, which is in texture coordinates.
#pragma cull off
#pragma texture _MainTex
#pragma vector _Step 0 0 0 0

vec4 shade() {
    vec4 sum = vec4(0.0);
    for (int i = -5; i <= 5; ++i)
        sum += vec4(textureLod(_MainTex, vUv + _Step.xy * float(i), 0.0).rgb, 1.0) * exp(float(i * i) * -0.1);
    return sum / sum.a;
}
