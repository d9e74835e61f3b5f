/*
 * Owns a vertex buffer, an index buffer and the vertex array that records how to read them. The
 * layout is fixed in the constructor, `UploadBytes` replaces the contents, and `Draw` binds the
 * vertex array alone.
 */
#include "engine/render/gl/Geometry.h"

namespace engine::gl {

Geometry::Geometry(Usage usage, std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : _usage(usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW) {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    // Bound first, because it records the index buffer and the attributes set below.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);

    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised, so an unsigned byte of 255 reads as 1.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.offset));
    }
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // Without this the index upload would go to the buffer of another vertex array.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), _usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), _usage);
    _indexCount = indices.size();
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(_layout);
    // The start is given in bytes: index 6 is at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace engine::gl
