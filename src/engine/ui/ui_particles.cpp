/*
 * Draws particle systems as canvas quads. Each late update gathers afresh the playing systems
 * whose parent lookup yields this component; painting then turns each into billboards and draws
 * them one at a time, skipping references that have become empty since.
 */
#include "engine/ui/ui_particles.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/particle_look.h"
#include "engine/render/screen.h"
#include "engine/ui/paint/painter.h"

namespace brisquel {
namespace {

constexpr float Depth = 1e4f;

/// Corners come clockwise from the top left.
void PaintBillboard(const Painter& painter, std::span<const Vertex> corners, float scale, const Material& material,
                    Color tint) {
    // Corner 3 is the bottom left, so the edges to corners 2 and 0 become the matrix's x and y
    // columns. The unit square thus lands on the billboard, turned or stretched as it is.
    const Vec3 origin = corners[3].position;
    const Mat4 toCanvas(Vec4(corners[2].position - origin, 0) * scale, Vec4(corners[0].position - origin, 0) * scale,
                        Vec4(Axis::Forward, 0), Vec4(origin * scale, 1));
    const Painter placed = painter.Placed(toCanvas);
    const Color color = corners[0].color * tint;
    (material.blend == Blend::Additive ? placed.Glowing(color.WithAlpha(1)) : placed)
        .Quad({{0, 0}, {1, 1}}, {.texture = material.texture.get()}, color);
}

}  // namespace

void UiParticles::LateUpdate() {
    _systems.clear();
    for (ParticleSystem* system : ParticleSystem::AllLive()) {
        if (!system->IsPlaying() || system->GetObject().GetInParents<UiParticles>() != this) continue;
        system->SetDrawnInWorld(false);
        _systems.emplace_back(system);
    }
}

void UiParticles::Paint(const Painter& painter) const {
    // Particle units: at a scale of 100, a canvas 1000 wide spans 10 of them, and PaintBillboard
    // multiplies by the scale again.
    const Vec2 extent = Screen::CanvasSize() / _scale;
    const Viewpoint front({}, {}, glm::orthoLH_NO(0.0f, extent.x, 0.0f, extent.y, -Depth, Depth));
    for (const Ref<ParticleSystem>& system : _systems) {
        if (!system) continue;
        const Material material = ParticleMaterial(system->Settings());
        MeshData billboards;
        AppendBillboards(*system, front, billboards);
        for (std::span<const Vertex> rest = billboards.vertices; !rest.empty(); rest = rest.subspan(4)) {
            PaintBillboard(painter, rest, _scale, material, GetColor());
        }
    }
}

}  // namespace brisquel
