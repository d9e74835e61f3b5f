/*
 * Allocates an RGBA8 texture on the GL context and fills it by rectangles. The constructor's
 * pixels take the same path as later updates, so mipmaps are rebuilt in one place.
 */
#include "engine/render/gl/Texture.h"

namespace engine::gl {

Texture::Texture(int width, int height, const void* pixels, TextureOptions options) : _options(options) {
    glGenTextures(1, &_id);
    Bind();
    const GLint wrap = options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Blending two mipmaps would double the cost of a pixel where there is no GPU.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (pixels) Update(0, 0, width, height, pixels);
}

Texture::~Texture() {
    glDeleteTextures(1, &_id);
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
    Bind();
    // This setting belongs to the context, not the texture. Under an alignment of 8 left by other
    // code, a 3-pixel row of 12 bytes would be read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (_options.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, _id);
    // After `Bind(3)`, unit 0 still holds its earlier texture, so editing this one takes a plain
    // `Bind()` first.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::gl
