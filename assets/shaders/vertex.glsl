// The layout of engine::Vertex.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aFinish;

#define aTint aFinish.x
#define aGloss aFinish.y
#define aGlow aFinish.z
