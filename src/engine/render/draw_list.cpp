/*
 * Gathers what one viewpoint sees into three lists: broad opaque items, detailed opaque items and
 * blended ones. Meshes are listed by pointer, while particles and ribbons append world-space
 * triangles to one shared mesh and are listed as ranges of its indices. Sorting comes last,
 * because it orders the lists as they stand and overwrites the distances of opaque items.
 */
#include "engine/render/draw_list.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_look.h"
#include "engine/render/ribbon.h"
#include "engine/scene/object.h"

namespace brisquel {
namespace {

using Item = DrawList::Item;

// Tint, texture offset and emissive are absent because each instance carries its own. Of the gloss
// only its presence counts, as that selects the program.
auto BatchKey(const Item& item) {
    const Material& material = *item.material;
    return std::tuple(item.mesh, item.firstIndex, material.texture.get(), material.isLit, material.gloss > 0,
                      material.blend, material.isTwoSided, item.isMirrored);
}

// Items A at 5, B at 7 and A at 9 become A5, A9, B7 in the first sort, then A5, A5, B7, so the
// last sort cannot put B between the two.
void SortIntoBatches(std::vector<Item>& items) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::pair(BatchKey(a), a.distance) < std::pair(BatchKey(b), b.distance);
    });
    // With the distance of its nearest item, a batch stays together in the second sort.
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (items[i].BatchesWith(items[i - 1])) items[i].distance = items[i - 1].distance;
    }
    // Stability keeps two batches apart when their nearest items are equally far.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
}

// With a diagonal of 10, an item of up to 9000 indices is broad when nearer than 40.
bool IsBroad(const Item& item, const Bounds& bounds) {
    constexpr std::size_t MostTriangles = 3000;
    constexpr float LeastApparentSize = 0.25f;
    return item.indexCount <= 3 * MostTriangles && glm::length(bounds.Size()) > item.distance * LeastApparentSize;
}

}  // namespace

bool DrawList::Item::BatchesWith(const Item& other) const {
    return BatchKey(*this) == BatchKey(other);
}

void DrawList::Add(const MeshRenderer& renderer) {
    const Bounds bounds = renderer.WorldBounds();
    // Has to stay ahead of the code below, which dereferences the mesh.
    if (bounds.Size() == Vec3() || !_viewpoint.Sees(bounds)) return;
    const Material& material = renderer.GetMaterial();
    const Mat4& matrix = renderer.GetObject().WorldMatrix();
    const Item item{.mesh = renderer.GetMesh().get(),
                    .indexCount = renderer.GetMesh()->Data().indices.size(),
                    .material = &material,
                    .matrix = matrix,
                    .isMirrored = glm::determinant(glm::mat3(matrix)) < 0,
                    .distance = glm::distance(bounds.Center(), _viewpoint.Position())};
    if (material.blend != Blend::Opaque) return _blended.push_back(item);
    (IsBroad(item, bounds) ? _broad : _detailed).push_back(item);
}

void DrawList::Add(const ParticleSystem& system) {
    if (!system.IsDrawnInWorld() || system.Particles().empty()) return;
    const std::size_t first = _generated.indices.size();
    AppendBillboards(system, _viewpoint, _generated);
    // The item keeps a pointer to this material; a deque does not move its elements when it grows
    // at the end.
    AddGenerated(first, _particleMaterials.emplace_back(ParticleMaterial(system.Settings())),
                 glm::distance(system.GetObject().Position(), _viewpoint.Position()));
}

void DrawList::Add(const Ribbon& ribbon) {
    const std::size_t first = _generated.indices.size();
    ribbon.AppendGeometry(_viewpoint, _generated);
    // Ribbons lie on the ground or close to it, so they go under all else that is blended.
    AddGenerated(first, ribbon.Def().material, std::numeric_limits<float>::max());
}

void DrawList::AddGenerated(std::size_t first, const Material& material, float distance) {
    const std::size_t count = _generated.indices.size() - first;
    // Nothing was appended, for instance because every particle was out of view.
    if (count == 0) return;
    _blended.push_back({.firstIndex = first, .indexCount = count, .material = &material, .distance = distance});
}

void DrawList::Sort() {
    SortIntoBatches(_broad);
    SortIntoBatches(_detailed);
    // Ribbons all share the greatest distance, so stability draws them in the order they were
    // added.
    std::stable_sort(_blended.begin(), _blended.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

}  // namespace brisquel
