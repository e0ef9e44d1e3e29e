// The blurred view of the scene, as a backdrop.
#pragma texture _blurTex

vec4 shade() { return vec4(texture(_blurTex, vUv).rgb, 1.0); }
