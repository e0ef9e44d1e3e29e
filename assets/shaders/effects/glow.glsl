// Lightens the picture: bloom and flares.
#pragma blend screen
#pragma color _Color 1 1 1 1
#pragma texture _MainTex

vec4 shade() { return vColor * texture(_MainTex, vUv); }
