in vec4 vColor;
in vec4 vFog;

#if defined(BASE_MAP) || defined(EMISSION_MAP)
in vec4 vUv;
uniform sampler2D uBaseMap;
uniform sampler2D uEmissionMap;
uniform vec4 uEmissionColor;  // multiplied by its alpha
uniform vec4 uMapFlash;
#endif

out vec4 fragColor;

void main() {
    vec4 color = vColor;
#ifdef BASE_MAP
    color *= texture(uBaseMap, vUv.xy);
#endif
#ifdef EMISSION_MAP
    vec4 emission = texture(uEmissionMap, vUv.zw) * uEmissionColor;
    color = color * (1.0 - emission.a) + emission;
#endif
#if defined(BASE_MAP) || defined(EMISSION_MAP)
    color.rgb = mix(color.rgb, uMapFlash.rgb * color.a, uMapFlash.a);
#endif
    fragColor = vec4(mix(color.rgb, vFog.rgb * color.a, clamp(vFog.a, 0.0, 1.0)), color.a);
}
