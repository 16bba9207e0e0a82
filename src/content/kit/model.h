#pragma once

#include <functional>
#include <string>

#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace brisquel {

/// Where a shape goes in its model, or a part under its parent.
struct Place {
    Vec3 at;
    /// Euler angles.
    Vec3 turn;
    Vec3 scale{1};
};

/// Coloured shapes merged into one mesh, which is drawn in one call. Leave white what a material is to tint.
class Model {
public:
    Model& Add(const MeshData& shape, Color color, const Place& place = {});
    Model& Add(const Model& model, const Place& place = {});
    /// Adds it, and its mirror image in x.
    Model& AddPair(const MeshData& shape, Color color, const Place& place = {});
    Model& AddPair(const Model& model, const Place& place = {});
    /// Adds `count` of it, evenly turned about y.
    Model& AddRing(int count, const MeshData& shape, Color color, const Place& place = {});
    /// Recolours every vertex so far, for gradients and stripes.
    Model& Paint(const std::function<Color(const Vertex&)>& colorOf);

    bool IsEmpty() const { return _data.indices.empty(); }
    const MeshData& Data() const { return _data; }
    MeshPtr Build() const { return MakeMesh(_data); }

private:
    MeshData _data;
};

/// The mesh of that name, built the first time it is asked for. One that needs no parameter can be a static instead.
MeshPtr SharedMesh(const std::string& name, const std::function<Model()>& build);

Object& AddPlaced(Object& parent, std::string name, const Place& place);
/// A new child that shows the mesh.
MeshRenderer& AddPart(Object& parent, std::string name, MeshPtr mesh, const Place& place = {}, Material material = {});

}  // namespace brisquel
