layout(location = 0) in vec4 clipPosition;
layout(location = 1) in vec2 atlasPoint;
layout(location = 2) in vec4 vertexColor;

out vec2 uv;
flat out vec4 color;

void main() {
    gl_Position = clipPosition;
    uv = atlasPoint;
    color = vertexColor;
}
