// The atlas and the colour are both multiplied by their alpha already.
uniform sampler2D atlas;

in vec2 uv;
flat in vec4 color;

out vec4 fragment;

void main() {
    vec4 texel = texture(atlas, uv);
#ifdef MASK
    if (texel.a < 0.5) discard;
#endif
    fragment = texel * color;
}
