/*
 * Makes a drawing target from two renderbuffers, one for colour and one for depth and stencil
 * together, and copies its colour elsewhere. The constructor leaves the new framebuffer bound.
 */
#include "engine/render/gl/Framebuffer.h"

#include "engine/platform/Error.h"

namespace engine::gl {
namespace {

// Attaches to whichever framebuffer is bound, so the constructor has to call `Bind` first.
GLuint Attach(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

}  // namespace

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : _size(size) {
    glGenFramebuffers(1, &_id);
    Bind();
    _color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    _depthAndStencil = Attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    // The destructor doesn't run when a constructor throws.
    Release();
    throw Error("Cannot make a framebuffer of {} x {}", size.x, size.y);
}

Framebuffer::~Framebuffer() {
    Release();
}

void Framebuffer::Blit(glm::ivec2 corner) const {
    // Binds for reading only, so the caller's drawing target stays in place.
    Bind(GL_READ_FRAMEBUFFER);
    // The scissor would clip the copy; it stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 end = corner + _size;
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::Release() {
    glDeleteFramebuffers(1, &_id);
    glDeleteRenderbuffers(1, &_color);
    glDeleteRenderbuffers(1, &_depthAndStencil);
}

}  // namespace engine::gl
