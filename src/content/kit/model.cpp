/*
 * Gathers coloured shapes into one set of vertices, then turns it into a mesh. The adding methods
 * place each shape by a matrix and return the model, so calls can be chained. The functions at the
 * end put such a mesh into the scene, using the same kind of place.
 */
#include "content/kit/model.h"

#include <map>

namespace brisquel {
namespace {

Mat4 MatrixOf(const Place& place) {
    return Compose(place.at, Euler(place.turn), place.scale);
}

}  // namespace

Model& Model::Add(const MeshData& shape, Color color, const Place& place) {
    _data.Append(shape, MatrixOf(place), color);
    return *this;
}

Model& Model::Add(const Model& model, const Place& place) {
    return Add(model._data, Palette::White, place);
}

Model& Model::AddPair(const MeshData& shape, Color color, const Place& place) {
    Add(shape, color, place);
    // The mirror is applied after the placing, so a shape at x = 2 gets its twin at x = -2.
    _data.Append(shape, MatrixOf({.scale = {-1, 1, 1}}) * MatrixOf(place), color);
    return *this;
}

Model& Model::AddPair(const Model& model, const Place& place) {
    return AddPair(model._data, Palette::White, place);
}

// The turn comes after the placing, so `place.at` sets the distance from the axis. A count of 4
// gives 0, 90, 180 and 270 degrees.
Model& Model::AddRing(int count, const MeshData& shape, Color color, const Place& place) {
    for (int i = 0; i < count; ++i)
        _data.Append(shape, MatrixOf({.turn = {0, 360.0f * i / count, 0}}) * MatrixOf(place), color);
    return *this;
}

Model& Model::Paint(const std::function<Color(const Vertex&)>& colorOf) {
    for (Vertex& vertex : _data.vertices) vertex.color = colorOf(vertex);
    return *this;
}

MeshPtr SharedMesh(const std::string& name, const std::function<Model()>& build) {
    static std::map<std::string, MeshPtr> meshes;
    // The name alone is the key: a later call with the same name gets the first mesh, and its
    // `build` is not run.
    MeshPtr& mesh = meshes[name];
    if (!mesh) mesh = build().Build();
    return mesh;
}

Object& AddPlaced(Object& parent, std::string name, const Place& place) {
    Object& child = parent.AddChild(std::move(name), place.at);
    child.SetLocalEulerAngles(place.turn);
    child.SetLocalScale(place.scale);
    return child;
}

MeshRenderer& AddPart(Object& parent, std::string name, MeshPtr mesh, const Place& place, Material material) {
    return AddPlaced(parent, std::move(name), place).Add<MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace brisquel
