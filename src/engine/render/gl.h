#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

// Owners of OpenGL objects. All can be made and destroyed without a context: they create their object on first use,
// and again after the context has been replaced, so they may live in statics.

namespace brisquel::gl {

/// Tells the handles which context is current. `Window` calls it.
class Context {
public:
    static bool Exists() { return _current != 0; }
    static void Opened() { _current = ++_count; }
    static void Closed() { _current = 0; }

private:
    friend class Handle;

    static inline int _current = 0;
    static inline int _count = 0;
};

/// One OpenGL object.
class Handle {
public:
    enum Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit Handle(Kind kind) : _kind(kind) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Reset(); }

    /// Whether the object exists in the current context.
    bool Exists() const { return _context != 0 && _context == Context::_current; }
    /// The object's name; creates it when it does not exist.
    unsigned Id();
    void Reset();

private:
    Kind _kind;
    unsigned _id = 0;
    int _context = 0;
};

/// A member of a vertex struct, made of floats.
struct Attribute {
    int floats;
    std::size_t offset;
};

/// A vertex array with its vertex and index buffers.
class Geometry {
public:
    bool IsUploaded() const { return _array.Exists(); }

    /// Replaces the content, and leaves the array bound. Attributes take the locations from 0 in their order.
    template <class V>
    void Upload(std::span<V> vertices, std::span<const std::uint32_t> indices,
                std::initializer_list<Attribute> attributes) {
        UploadBytes(std::as_bytes(vertices), sizeof(V), indices, attributes);
    }

    void Bind();

private:
    void UploadBytes(std::span<const std::byte> vertices, std::size_t stride, std::span<const std::uint32_t> indices,
                     std::initializer_list<Attribute> attributes);

    Handle _array{Handle::VertexArray};
    Handle _vertices{Handle::Buffer};
    Handle _indices{Handle::Buffer};
};

/// What has been drawn since the frame began.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

DrawStats& Stats();

/// Whether the pictures are drawn by the CPU, as on a machine without a graphics card.
bool IsSoftware();
/// On a software driver, waits until what has been queued is drawn. Such a driver waits by itself at the first draw
/// that reads a texture still being drawn, but it costs it less to wait before anything else is queued.
void SettleOnSoftware();

/// Draws a range of the bound geometry's indices, and counts it.
void DrawTriangles(std::size_t indexCount, std::size_t firstIndex = 0, std::size_t instances = 1);
/// Draws the square from (-1, -1) to (1, 1), its corners at attribute location 0.
void DrawSquare();

}  // namespace brisquel::gl
