/*
 * Fills in the settings of a racer's four effects; in the three looping ones the rate times the
 * longest lifetime stays under maxParticles, so the cap does not cut the flow, and a change to any
 * of these numbers has to keep that.
 */
#include "content/racer/racer_particles.h"

#include "content/kit/palette.h"

namespace brisquel {

// At most 42 * 0.5 = 21 grains are alive at once, well within the 40.
ParticleSettings RacerParticles::Spray() {
    return {.loops = true,
            .playsOnEnable = true,
            .maxParticles = 40,
            .rate = 42,
            .shape = {.kind = ParticleShape::Cone, .radius = 0.5f, .angle = 55},
            .lifetime = {0.3f, 0.5f},
            .speed = {2.5f, 4.5f},
            .size = {0.16f, 0.36f},
            .colors = {Palette::White, Palette::Haze},
            .acceleration = {0, -12, 0},
            .sizeOverLife = {0.7f, 1, 0.8f, 0},
            .look = ParticleLook::Ball};
}

// Not in world space: the streaks travel with the racer, so their speed is relative to it. One
// covers between 9 * 0.25 = 2.25 and 13 * 0.4 = 5.2 units.
ParticleSettings RacerParticles::Wind() {
    return {.loops = true,
            .maxParticles = 40,
            .rate = 60,
            .shape = {.kind = ParticleShape::Ring, .angle = 12},
            .isWorldSpace = false,
            .lifetime = {0.25f, 0.4f},
            .speed = {9, 13},
            .size = {0.25f, 0.45f},
            .colors = {Palette::Sky, Palette::Gold, Palette::Ice},
            .sizeOverLife = {0.4f, 1, 0},
            .look = ParticleLook::Streak};
}

ParticleSettings RacerParticles::Shavings() {
    return {.loops = true,
            .maxParticles = 60,
            .rate = 70,
            .shape = {.kind = ParticleShape::Cone, .radius = 0.6f, .angle = 50},
            .lifetime = {0.4f, 0.7f},
            .speed = {4, 7},
            .size = {0.2f, 0.45f},
            .colors = {Palette::White, Palette::SnowShade},
            .acceleration = {0, -16, 0},
            .sizeOverLife = {1, 1, 0},
            .look = ParticleLook::Ball};
}

// No count or size is given here, so they have to be set from the ball before it bursts. Drag
// slows the pieces after a fast start while they shrink to nothing.
ParticleSettings RacerParticles::Burst() {
    return {.duration = 0.1f,
            .maxParticles = 90,
            .lifetime = {0.35f, 0.7f},
            .speed = {3, 9},
            .colors = {Palette::White, Palette::Haze},
            .acceleration = {0, -10, 0},
            .drag = 2,
            .sizeOverLife = {0.8f, 0.7f, 0.4f, 0},
            .look = ParticleLook::Ball};
}

}  // namespace brisquel
