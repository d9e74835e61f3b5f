#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

struct TextureOptions {
    bool repeats = false;
    bool hasMipmaps = false;
};

/// A smoothly filtered RGBA picture on the GPU. The first row of its pixels is at v = 0.
class Texture {
public:
    /// With no `pixels` the contents are undefined.
    Texture(int width, int height, const void* pixels, TextureOptions options = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Replaces a rectangle with tightly packed rows.
    void Update(int x, int y, int width, int height, const void* pixels);
    /// Leaves unit 0 the active one.
    void Bind(int unit = 0) const;

private:
    GLuint _id = 0;
    TextureOptions _options;
};

}  // namespace engine::gl
