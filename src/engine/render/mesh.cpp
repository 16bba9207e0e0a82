/*
 * Builds and merges triangle data on the CPU and hands it to the GPU when a mesh is first bound.
 * The data stays in memory, so binding can upload it again after the context has been replaced. A
 * second, smaller geometry with positions alone is derived from the same data when a depth pass
 * asks for it.
 */
#include "engine/render/mesh.h"

#include <cstddef>
#include <unordered_map>

namespace brisquel {
namespace {

/// Turns normals as the matrix turns surfaces. Unlike the inverse transpose, it exists for a scale of zero too.
glm::mat3 Cofactors(const glm::mat3& m) {
    // A scale of (2, 3, 4) gives (12, 8, 6), which is the inverse transpose times the determinant
    // 24. Only the length differs, and `Append` normalizes it.
    return {glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
}

struct PositionHash {
    std::size_t operator()(const Vec3& v) const {
        const std::hash<float> hash;
        return hash(v.x) ^ (hash(v.y) * 31) ^ (hash(v.z) * 1009);
    }
};

}  // namespace

// The indices keep their number and order, so an index range of the full mesh also holds for its
// shape.
MeshShape MeshShape::Of(const MeshData& data) {
    MeshShape shape;
    std::unordered_map<Vec3, std::uint32_t, PositionHash> indexOf;
    std::vector<std::uint32_t> newIndex(data.vertices.size());
    for (std::size_t i = 0; i < data.vertices.size(); ++i) {
        const Vec3& position = data.vertices[i].position;
        // The size is the index that a new position is about to get; a known position keeps its
        // first one.
        const auto [found, isNew] = indexOf.try_emplace(position, static_cast<std::uint32_t>(shape.positions.size()));
        if (isNew) shape.positions.push_back(position);
        newIndex[i] = found->second;
    }
    shape.indices.reserve(data.indices.size());
    for (const std::uint32_t index : data.indices) shape.indices.push_back(newIndex[index]);
    return shape;
}

Bounds MeshData::GetBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

void MeshData::Append(const MeshData& other, const Mat4& transform, Color tint) {
    const bool isMirrored = glm::determinant(glm::mat3(transform)) < 0;
    // The cofactors carry the sign of the determinant, so a mirroring would turn the normals
    // inward.
    const glm::mat3 normalTransform = Cofactors(transform) * (isMirrored ? -1.0f : 1.0f);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& vertex : other.vertices) {
        const Vec3 normal = normalTransform * vertex.normal;
        // Flattening can reduce a normal to zero. The original is kept then, which avoids a
        // division by zero.
        const float length = glm::length(normal);
        vertices.push_back({.position = transform * Vec4(vertex.position, 1),
                            .normal = length > 0 ? normal / length : vertex.normal,
                            .uv = vertex.uv,
                            .color = vertex.color * tint});
    }
    // A mirroring reverses the winding, so (0, 1, 2) is added as (0, 2, 1) to face the same way.
    // An incomplete triangle at the end is dropped.
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[i + (isMirrored ? 2 : 1)]);
        indices.push_back(base + other.indices[i + (isMirrored ? 1 : 2)]);
    }
}

void MeshData::UploadTo(gl::Geometry& geometry) const {
    geometry.Upload(std::span(vertices), indices,
                    {{3, offsetof(Vertex, position)},
                     {3, offsetof(Vertex, normal)},
                     {2, offsetof(Vertex, uv)},
                     {4, offsetof(Vertex, color)}});
}

void Mesh::Bind() const {
    if (!_geometry.IsUploaded()) _data.UploadTo(_geometry);
    _geometry.Bind();
}

void Mesh::BindShape() const {
    if (_shape.IsUploaded()) return _shape.Bind();
    const MeshShape shape = MeshShape::Of(_data);
    // `Upload` leaves the array bound, so no further `Bind` is needed.
    _shape.Upload(std::span(shape.positions), shape.indices, {{3, 0}});
}

}  // namespace brisquel
