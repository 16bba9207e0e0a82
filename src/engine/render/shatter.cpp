/*
 * Breaks meshes into solid pieces that fly apart, fall and shrink. Each enabled mesh with bounds
 * is copied into world space, its triangles are shared out among random seed points, and every
 * share that is not empty becomes an object of its own, with a Shard that moves and finally
 * destroys it. One random stream, seeded from the frame number, serves all the meshes of a call.
 */
#include "engine/render/shatter.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace brisquel {
namespace {

constexpr float MaxSpin = 400;
/// Of a piece's life, before it begins to shrink.
constexpr float WholeShare = 0.6f;

class Shard : public Component {
public:
    Shard(Vec3 velocity, Vec3 spin, float seconds) : _velocity(velocity), _spin(spin), _seconds(seconds) {}

private:
    void Update() override {
        _age += Time::Delta();
        _velocity.y += Gravity * Time::Delta();
        GetObject().Translate(_velocity * Time::Delta());
        GetObject().Rotate(_spin * Time::Delta());
        // The scale reaches 0 just as the piece is destroyed. With 1.4 seconds it stays 1 until
        // 0.84, and is 0.5 at 1.12.
        GetObject().SetLocalScale(1 - glm::smoothstep(_seconds * WholeShare, _seconds, _age));
        if (_age >= _seconds) GetObject().Destroy();
    }

    Vec3 _velocity;
    Vec3 _spin;
    float _seconds;
    float _age = 0;
};

void AppendTriangle(MeshData& mesh, std::array<Vertex, 3> corners) {
    for (const Vertex& corner : corners) {
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back(corner);
    }
}

/// Adds the triangle, and walls from its edges to `core` that make it a solid wedge.
void AppendWedge(MeshData& mesh, const std::array<Vertex, 3>& corners, Vec3 core) {
    AppendTriangle(mesh, corners);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Each edge runs backwards here, so the wall's winding agrees with the triangle's and it
        // faces out of the wedge. The third corner borrows the second's other values, and only its
        // position moves to the core.
        std::array wall{corners[(i + 1) % 3], corners[i], corners[i]};
        wall[2].position = core;
        const Vec3 normal = Normalized(glm::cross(wall[1].position - wall[0].position, core - wall[0].position));
        for (Vertex& vertex : wall) vertex.normal = normal;
        AppendTriangle(mesh, wall);
    }
}

/// Gives each triangle to the nearest of some points picked on the surface. Some pieces may stay empty.
std::vector<MeshData> Split(const MeshData& whole, int count, RandomStream& random) {
    std::vector<Vec3> seeds(std::max(count, 1));
    // Needs at least one vertex. Two seeds may land on the same point; the first then takes the
    // triangles nearest to both, and the other's piece stays empty.
    for (Vec3& seed : seeds) seed = whole.vertices[random.Range(0, static_cast<int>(whole.vertices.size()))].position;

    const Vec3 middle = whole.GetBounds().Center();
    std::vector<MeshData> pieces(seeds.size());
    for (std::size_t i = 0; i + 2 < whole.indices.size(); i += 3) {
        const std::array corners{whole.vertices[whole.indices[i]], whole.vertices[whole.indices[i + 1]],
                                 whole.vertices[whole.indices[i + 2]]};
        const Vec3 center = (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
        const auto nearest = std::min_element(seeds.begin(), seeds.end(), [center](Vec3 a, Vec3 b) {
            return glm::distance(a, center) < glm::distance(b, center);
        });
        // The core lies 40% of the way from the mesh's middle to the seed: a middle at 0 and a
        // seed at 10 put it at 4. All wedges of a piece share it, and so meet in one point.
        AppendWedge(pieces[nearest - seeds.begin()], corners, glm::mix(middle, *nearest, 0.4f));
    }
    return pieces;
}

void ThrowPieces(const MeshRenderer& renderer, const ShatterDef& def, RandomStream& random) {
    MeshData whole;
    whole.Append(renderer.GetMesh()->Data(), renderer.GetObject().WorldMatrix());
    const Vec3 middle = whole.GetBounds().Center();
    for (MeshData& piece : Split(whole, def.pieces, random)) {
        if (piece.indices.empty()) continue;
        const Vec3 center = piece.GetBounds().Center();
        // Puts the piece's middle at its object's origin, so that it spins and shrinks about
        // itself.
        for (Vertex& vertex : piece.vertices) vertex.position -= center;

        Object& shard = Object::Create("Shard");
        shard.SetLayer(renderer.GetObject().Layer());
        shard.SetPosition(center);
        shard.Add<MeshRenderer>(MakeMesh(std::move(piece)), renderer.GetMaterial());
        const Vec3 outwards = Normalized(center - middle) * def.speed * random.Range(0.6f, 1.0f);
        shard.Add<Shard>(outwards + Axis::Up * def.lift, random.InsideUnitSphere() * MaxSpin, def.seconds);
    }
}

}  // namespace

void Shatter(Object& object, const ShatterDef& def) {
    RandomStream random(static_cast<std::uint64_t>(Time::Frame()));
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled() && !renderer->WorldBounds().IsEmpty()) ThrowPieces(*renderer, def, random);
        renderer->SetEnabled(false);
    }
}

}  // namespace brisquel
