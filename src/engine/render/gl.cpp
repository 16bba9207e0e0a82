/*
 * Creates OpenGL objects on demand and draws indexed triangles from them. A handle remembers the
 * number of the context it was made in, so after a change of context it counts as absent and its
 * owner fills it again. Draw calls go through one function, which keeps the running counts.
 */
#include "engine/render/gl.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <GLES3/gl3.h>

namespace brisquel::gl {

// Needs a current context. A name left from an earlier context is overwritten, not deleted.
unsigned Handle::Id() {
    if (Exists()) return _id;
    switch (_kind) {
        case Buffer: glGenBuffers(1, &_id); break;
        case VertexArray: glGenVertexArrays(1, &_id); break;
        case Texture: glGenTextures(1, &_id); break;
        case Framebuffer: glGenFramebuffers(1, &_id); break;
        case Renderbuffer: glGenRenderbuffers(1, &_id); break;
        case Program: _id = glCreateProgram(); break;
    }
    _context = Context::_current;
    return _id;
}

void Handle::Reset() {
    // A name from a replaced context may by now belong to another object, so it must not be
    // deleted here.
    if (!Exists()) return;
    switch (_kind) {
        case Buffer: glDeleteBuffers(1, &_id); break;
        case VertexArray: glDeleteVertexArrays(1, &_id); break;
        case Texture: glDeleteTextures(1, &_id); break;
        case Framebuffer: glDeleteFramebuffers(1, &_id); break;
        case Renderbuffer: glDeleteRenderbuffers(1, &_id); break;
        case Program: glDeleteProgram(_id); break;
    }
    _context = 0;
}

void Geometry::Bind() {
    glBindVertexArray(_array.Id());
}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::size_t stride,
                           std::span<const std::uint32_t> indices, std::initializer_list<Attribute> attributes) {
    // Read before `Bind`, which creates the array and would make this true on the first upload.
    // Content that is replaced later counts as streamed.
    const GLenum usage = IsUploaded() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // The array must be bound first, since it records the index buffer and the attribute pointers
    // set below.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);

    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

bool IsSoftware() {
    // Asked once, so the first call needs a context; the answer then stays. Without a renderer
    // name it is false.
    static const bool isSoftware = [] {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string_view name = renderer ? renderer : "";
        return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                                   [&](std::string_view software) { return name.find(software) != name.npos; });
    }();
    return isSoftware;
}

void SettleOnSoftware() {
    if (IsSoftware()) glFinish();
}

DrawStats& Stats() {
    static DrawStats stats;
    return stats;
}

void DrawTriangles(std::size_t indexCount, std::size_t firstIndex, std::size_t instances) {
    // With an index buffer bound, the pointer is an offset in bytes: index 6 starts at 24.
    const auto* start = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, start,
                            static_cast<GLsizei>(instances));
    Stats().drawCalls += 1;
    // 36 indices in 10 instances count as 120 triangles.
    Stats().triangles += static_cast<int>(indexCount / 3 * instances);
}

void DrawSquare() {
    static constexpr std::array<std::array<float, 2>, 4> Corners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    static constexpr std::array<std::uint32_t, 6> Indices{0, 1, 2, 0, 2, 3};
    static Geometry square;
    // The static outlives a context, so this uploads again after a replacement. Both triangles run
    // clockwise, as the meshes' front faces do.
    if (!square.IsUploaded()) square.Upload(std::span(Corners.data(), Corners.size()), Indices, {{2, 0}});
    square.Bind();
    DrawTriangles(Indices.size());
}

}  // namespace brisquel::gl
