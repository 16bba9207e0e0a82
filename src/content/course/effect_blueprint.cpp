/*
 * Registers four particle templates: confetti with stars, a small puff of stars, stars with a
 * fountain of gold balls, and looping flames. The functions at the top only return settings, while
 * the templates choose where an emitter sits and which way it faces. Each emitter plays as soon as
 * it is enabled.
 */
#include "content/course/course_templates.h"
#include "content/kit/model.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace brisquel {

using namespace Palette;

namespace {

/// Turns an emitter's +z upwards.
const Place Upwards{.turn = {-90, 0, 0}};

// The burst of 50 comes on top of the steady rate, which adds about 36 over 1.2 seconds. Strong
// drag brakes the fast launch, after which the pieces sink.
ParticleSettings Confetti() {
    return {.duration = 1.2f,
            .playsOnEnable = true,
            .rate = 30,
            .bursts = {{0, 50}},
            .shape = {.kind = ParticleShape::Cone, .radius = 0.2f, .angle = 28},
            .lifetime = {1.8f, 2.8f},
            .speed = {8, 17},
            .size = {0.22f, 0.4f},
            .spin = {120, 420},
            .colors = {Red, Gold, Green, Blue, Purple, Pink, Orange},
            .acceleration = {0, -6, 0},
            .drag = 2.4f,
            .sizeOverLife = {1, 1, 1, 1, 0},
            .look = ParticleLook::Confetti};
}

// `speed` is the upper limit and half of it the lower: 9 gives 4.5 to 9. The acceleration points
// up, so the stars drift upwards as drag slows them.
ParticleSettings Sparkles(int count, float speed) {
    return {.duration = 0.1f,
            .playsOnEnable = true,
            .bursts = {{0, count}},
            .shape = {.radius = 0.2f},
            .lifetime = {0.4f, 0.7f},
            .speed = {speed / 2, speed},
            .size = {0.35f, 0.65f},
            .spin = {60, 200},
            .colors = {Gold, Amber},
            .acceleration = {0, 4, 0},
            .drag = 4,
            .sizeOverLife = {0.6f, 1, 0.7f, 0},
            .look = ParticleLook::Star};
}

// About 18 balls in 0.4 seconds. One launched straight up at 9 against a pull of 18 peaks after
// half a second, within its shortest life of 0.6, so the balls are seen to fall back.
ParticleSettings CoinFountain() {
    return {.duration = 0.4f,
            .playsOnEnable = true,
            .rate = 45,
            .shape = {.kind = ParticleShape::Cone, .radius = 0.2f, .angle = 25},
            .lifetime = {0.6f, 0.9f},
            .speed = {6, 9},
            .size = 0.45f,
            .colors = {Gold, Amber},
            .acceleration = {0, -18, 0},
            .sizeOverLife = {1, 1, 1, 0},
            .look = ParticleLook::Ball};
}

// At 22 a second and at most 0.9 seconds each, about 20 flames are alive at once, which stays
// under the limit of 24.
ParticleSettings Flames() {
    return {.loops = true,
            .playsOnEnable = true,
            .maxParticles = 24,
            .rate = 22,
            .shape = {.kind = ParticleShape::Cone, .radius = 0.5f, .angle = 10},
            .lifetime = {0.6f, 0.9f},
            .speed = {2.5f, 4},
            .size = {0.8f, 1.3f},
            .sizeOverLife = {0.6f, 1, 0.6f, 0},
            .colorOverLife = {Gold.Lighter(0.4f), Amber, Orange, Red},
            .look = ParticleLook::Ball};
}

}  // namespace

void RegisterCourseEffects() {
    Templates::Register("Effects/ClearEffect", [](Object& root) {
        // The cone opens along the root's own +z, so whoever places this effect decides where the
        // confetti flies.
        root.Add<ParticleSystem>(Confetti());
        root.AddChild("Sparkles", Axis::Forward).Add<ParticleSystem>(Sparkles(8, 9));
    });
    Templates::Register("Effects/PickCoinEffect", [](Object& root) {
        root.AddChild("Sparkles", Axis::Up / 2.0f).Add<ParticleSystem>(Sparkles(9, 6));
    });
    Templates::Register("Effects/CoinEffect", [](Object& root) {
        root.Add<ParticleSystem>(Sparkles(10, 7));
        AddPlaced(root, "Coins", Upwards).Add<ParticleSystem>(CoinFountain());
    });
    Templates::Register("Hybrid/Effect/GardenFire",
                        [](Object& root) { AddPlaced(root, "Flames", Upwards).Add<ParticleSystem>(Flames()); });
}

}  // namespace brisquel
