#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace brisquel {

class ParticleSystem;

/// Shows the particle systems on and below its object as part of the canvas, in place of the cameras. They are seen
/// from the front, without perspective.
class UiParticles final : public Graphic {
public:
    /// `scale` is the canvas units for one unit of the particles' world. At 1, an emitter appears where its object
    /// is; at any other, place it with `ToParticleSpace`.
    explicit UiParticles(float scale = 1) : Graphic({}, false), _scale(scale) {}

    /// The world position at which an emitter or a particle appears on that point of the canvas.
    Vec3 ToParticleSpace(Vec3 canvasPoint) const { return WithZ(canvasPoint / _scale, 0); }

private:
    void LateUpdate() override;
    void Paint(const Painter& painter) const override;

    float _scale;
    std::vector<Ref<ParticleSystem>> _systems;
};

}  // namespace brisquel
