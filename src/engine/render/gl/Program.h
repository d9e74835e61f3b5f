#pragma once

#include <GLES3/gl3.h>

#include <string>

#include "engine/math/Math.h"

// Everything in `gl` needs the `Display`'s context, and must be destroyed before it.
namespace engine::gl {

/// A linked pair of shaders.
class Program {
public:
    /// From `assets/shaders/<name>.vert` and `.frag`. The files leave out the version and the default precision, and
    /// may `#include "another.glsl"`. `defines` is put before both. Throws with the compiler's message.
    explicit Program(const std::string& name, const std::string& defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(_id); }
    GLint Location(const char* uniform) const { return glGetUniformLocation(_id, uniform); }

    // The program must be in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint _id = 0;
};

}  // namespace engine::gl
