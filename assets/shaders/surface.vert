// Every mesh, particle and trail. All the lighting is done here, since pixels are dear without a GPU.

#include "vertex.glsl"
#include "atmosphere.glsl"

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uTowardsSun;
uniform vec3 uSun;
uniform vec3 uShade;
uniform vec2 uFog;  // its amount is depth * x + y

// What changes with each draw is sent in one call; this follows DrawUniforms in SurfaceShader.cpp.
uniform vec4 uDraw[16];
#define uModel mat4(uDraw[0], uDraw[1], uDraw[2], uDraw[3])
#define uNormalMatrix mat3(uDraw[4].xyz, uDraw[5].xyz, uDraw[6].xyz)
#define uBaseColor uDraw[7]
#define uLitTint uDraw[8].rgb
#define uShadeTint uDraw[9].rgb
#define uFlash uDraw[10]
#define uBaseMapST uDraw[11]
#define uEmissionMapST uDraw[12]
#define uSmear uDraw[13].xyz
#define uSmearAnchor uDraw[13].w
#define uOpacity uDraw[8].a
#define uUnlit uDraw[9].a
#define uDepthScale uDraw[14].x
#define uFogWeight uDraw[14].y
#define uFogBrightness uDraw[14].z
#define uCenter uDraw[15].xyz

out vec4 vColor;  // multiplied by its alpha
out vec4 vFog;    // the colour, and an amount that is not clamped yet
#if defined(BASE_MAP) || defined(EMISSION_MAP)
out vec4 vUv;
#endif

const float kHighlightSharpness = 18.0;
const float kHighlightStrength = 0.45;

vec3 Lit(vec3 albedo, vec3 normal, vec3 sight) {
    float sunlight = smoothstep(-0.3, 0.82, dot(normal, uTowardsSun));
    vec3 shade = uShade * uShadeTint * (1.0 + 0.16 * normal.y);
    vec3 color = albedo * mix(shade, uSun * uLitTint, sunlight);

    // Glossy things mirror the sky above the horizon, most at a glancing angle, and the sun.
    vec3 mirrored = reflect(sight, normal);
    float glance = 1.0 - abs(dot(normal, sight));
    float skyShare = (0.05 + 0.3 * glance * glance * glance) * smoothstep(-0.2, 0.15, mirrored.y);
    color = mix(color, SkyColor(mirrored.y), aGloss * skyShare);
    float highlight = pow(max(dot(normal, normalize(uTowardsSun - sight)), 1e-4), kHighlightSharpness);
    return color + uSun * (aGloss * highlight * kHighlightStrength);
}

void main() {
    vec3 turned = uNormalMatrix * aNormal;
    vec3 normal = turned * inversesqrt(max(dot(turned, turned), 1e-30));
    vec3 position = (uModel * vec4(aPosition, 1.0)).xyz;
    position += uSmear * (dot(position - uCenter, uSmear) > 0.0 ? 1.0 : 1.0 - uSmearAnchor);
    vec3 fromEye = position - uEye;
    vec3 sight = fromEye * inversesqrt(max(dot(fromEye, fromEye), 1e-12));

    // The matrix takes offsets from the eye. A decal slides along its sight line, which changes only its depth.
    gl_Position = uViewProjection * vec4(fromEye * uDepthScale, 1.0);

    vec3 albedo = aColor.rgb * mix(vec3(1.0), uBaseColor.rgb, aTint);
    vec3 color = Graded(mix(Lit(albedo, normal, sight), albedo, max(aGlow, uUnlit)));
#if defined(BASE_MAP) || defined(EMISSION_MAP)
    vUv = vec4(aUv * uBaseMapST.xy + uBaseMapST.zw, aUv * uEmissionMapST.xy + uEmissionMapST.zw);
    vUv.yw = 1.0 - vUv.yw;  // pictures are stored from the top
#else
    color = mix(color, uFlash.rgb, uFlash.a);
#endif
    vColor = vec4(color, 1.0) * (aColor.a * uBaseColor.a * uOpacity);
    vFog = vec4(Graded(SkyColor(sight.y)) * uFogBrightness, (gl_Position.w * uFog.x + uFog.y) * uFogWeight);
}
