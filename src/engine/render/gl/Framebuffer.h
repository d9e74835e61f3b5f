#pragma once

#include <GLES3/gl3.h>

#include "engine/math/Math.h"

namespace engine::gl {

/// Colour, depth and stencil to draw into.
class Framebuffer {
public:
    /// `samples` is 0 for no multisampling. Throws when the driver refuses.
    Framebuffer(glm::ivec2 size, int samples);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    glm::ivec2 Size() const { return _size; }
    void Bind(GLenum target = GL_FRAMEBUFFER) const { glBindFramebuffer(target, _id); }
    /// Copies the colour into the framebuffer that is bound for drawing, with its bottom left at `corner`.
    void Blit(glm::ivec2 corner = {}) const;

private:
    void Release();

    glm::ivec2 _size;
    GLuint _id = 0;
    GLuint _color = 0;
    GLuint _depthAndStencil = 0;
};

}  // namespace engine::gl
