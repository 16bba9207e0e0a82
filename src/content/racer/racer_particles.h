#pragma once

#include "engine/render/particle_system.h"

namespace brisquel {

/// The snow and wind around a racer. Each leaves along its emitter's +z.
namespace RacerParticles {

/// Thrown up by the rolling ball.
ParticleSettings Spray();
/// Rushing past a racer on skis.
ParticleSettings Wind();
/// Rubbed off by needles.
ParticleSettings Shavings();
/// The ball flying apart; its count and sizes follow the ball's.
ParticleSettings Burst();

}  // namespace RacerParticles

}  // namespace brisquel
