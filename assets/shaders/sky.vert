#include "vertex.glsl"
#include "atmosphere.glsl"

uniform mat4 uDirectionToClip;

out vec3 vColor;

void main() {
    vColor = Graded(mix(SkyColor(aPosition.y), aColor.rgb, aTint));
    gl_Position = (uDirectionToClip * vec4(aPosition, 0.0)).xyww;  // on the far plane
}
