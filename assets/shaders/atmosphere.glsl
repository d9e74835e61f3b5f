// The sky's gradient and the colour grade. Fog takes the colour of the sky behind it, so far things melt away.

uniform vec3 uHorizon;
uniform vec3 uMiddle;
uniform vec3 uZenith;
uniform vec2 uGrade;  // saturation, exposure

// `height` is the sine of the angle above the horizon.
vec3 SkyColor(float height) {
    vec3 low = mix(uHorizon, uMiddle, smoothstep(0.0, 0.2, height));
    return mix(low, uZenith, smoothstep(0.1, 0.6, height));
}

vec3 Graded(vec3 color) {
    float grey = dot(color, vec3(0.3, 0.59, 0.11));
    return clamp(mix(vec3(grey), color, uGrade.x) * uGrade.y, 0.0, 1.0);
}
