#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/bounds.h"
#include "engine/render/gl.h"

namespace brisquel {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    /// (0, 0) is the top left of a texture.
    Vec2 uv;
    Color color;
};

/// Triangles, three indices each. A triangle (a, b, c) faces along `cross(b - a, c - a)`, which in our left-handed
/// space is clockwise seen from the front. Share vertices: their number is what a mesh costs.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    Bounds GetBounds() const;
    /// Adds a copy of `other`, transformed (a mirroring is allowed) and with its colours multiplied by `tint`.
    void Append(const MeshData& other, const Mat4& transform = {}, Color tint = {});
    /// Puts the members of `Vertex` at attribute locations 0 to 3.
    void UploadTo(gl::Geometry& geometry) const;
};

/// The triangles of a mesh with nothing but positions, each position once. A crease or a change of colour splits a
/// vertex, so most meshes have far fewer positions than vertices, and a depth pass reads nothing else.
struct MeshShape {
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;

    static MeshShape Of(const MeshData& data);
};

/// Geometry that never changes, shared by all that show it. It goes to the GPU when first drawn.
class Mesh {
public:
    explicit Mesh(MeshData data) : _data(std::move(data)), _bounds(_data.GetBounds()) {}

    const MeshData& Data() const { return _data; }
    const Bounds& GetBounds() const { return _bounds; }
    void Bind() const;
    /// Binds its `MeshShape`, which goes to the GPU when first drawn too.
    void BindShape() const;

private:
    MeshData _data;
    Bounds _bounds;
    mutable gl::Geometry _geometry;
    mutable gl::Geometry _shape;
};

using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr MakeMesh(MeshData data) {
    return std::make_shared<const Mesh>(std::move(data));
}

}  // namespace brisquel
