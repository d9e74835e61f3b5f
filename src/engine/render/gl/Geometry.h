#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace engine::gl {

/// One input of a vertex shader. Integer types are read as 0..1.
struct Attribute {
    int components;
    std::size_t offset;
    GLenum type = GL_FLOAT;
};

/// Indexed triangles on the GPU, filled once or streamed anew each frame.
class Geometry {
public:
    enum class Usage { Static, Stream };

    /// The attributes take the locations 0, 1, 2 and so on.
    Geometry(Usage usage, std::size_t vertexSize, std::initializer_list<Attribute> attributes);
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;
    ~Geometry();

    template <class V>
    void Upload(const std::vector<V>& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    void Draw(std::size_t firstIndex, std::size_t indexCount) const;
    void Draw() const { Draw(0, _indexCount); }

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    GLenum _usage;
    GLuint _layout = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    std::size_t _indexCount = 0;
};

}  // namespace engine::gl
