/*
 * Runs particle systems on simulated time and compares their particle counts, positions and sizes
 * with values worked out by hand. One helper makes an emitter that plays as soon as it is added; a
 * test then advances frames and reads the live particles. The frame length is fixture state, so it
 * is set before any time runs.
 */
#include "engine/render/particle_system.h"

#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace brisquel {
namespace {

using testing::AllOf, testing::Ge, testing::Le, testing::SizeIs;

class ParticleSystemTest : public EngineTest {
protected:
    static ParticleSystem& Playing(ParticleSettings settings) {
        settings.playsOnEnable = true;
        return Object::Create("Emitter").Add<ParticleSystem>(settings);
    }
};

TEST_F(ParticleSystemTest, ARunEmitsItsRateAndBurstsAtAnyFrameRate) {
    // One second at 30.5 plus bursts of 5 and 7 makes 42.5, hence 42 whole particles. A step of
    // 0.047 divides neither 0.5 nor 1.5, so the burst and the end fall between frames.
    for (const float seconds : {1 / 144.0f, 1 / 60.0f, 0.047f}) {
        frameSeconds = seconds;
        ParticleSystem& system = Playing({.rate = 30.5f, .bursts = {{0, 5}, {0.5f, 7}}, .lifetime = 2});
        RunSeconds(1.5f);
        EXPECT_THAT(system.Particles(), SizeIs(42)) << seconds;
        EXPECT_TRUE(system.IsPlaying());
        RunSeconds(2);
        EXPECT_FALSE(system.IsPlaying());
    }
}

TEST_F(ParticleSystemTest, ALoopRepeatsItsBurstUpToTheLimitAndStopLetsParticlesFinish) {
    ParticleSystem& system =
        Playing({.duration = 0.25f, .loops = true, .maxParticles = 25, .bursts = {{0, 10}}, .lifetime = 2});
    RunSeconds(0.4f);
    EXPECT_THAT(system.Particles(), SizeIs(20));
    // Bursts at 0 and 0.25 made 20; the one at 0.5 would make 30 but is cut at 25.
    RunSeconds(1);
    system.Stop();
    EXPECT_THAT(system.Particles(), SizeIs(25));
    RunSeconds(2);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ChanceStaysInRangeAndLeavesTheGamesRandomSourceAlone) {
    // This is a copy, so it still yields the next shared value unless the system has drawn from
    // the shared stream.
    RandomStream untouched = Random::Stream();
    const ParticleSystem& system = Playing({.bursts = {{0, 50, 70}}, .shape = {.radius = 2}, .size = {0.3f, 0.1f}});
    RunFrames(1);
    EXPECT_THAT(system.Particles(), SizeIs(AllOf(Ge(50u), Le(70u))));
    for (const Particle& particle : system.Particles()) {
        EXPECT_LE(glm::length(particle.position), 2);
        EXPECT_THAT(particle.startSize, AllOf(Ge(0.1f), Le(0.3f)));
    }
    EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST_F(ParticleSystemTest, WorldParticlesLeaveAlongTheEmitterAndCanBeSteered) {
    ParticleSystem& system = Playing({.shape = {.kind = ParticleShape::Cone, .angle = 0}, .lifetime = 9, .speed = 2});
    system.GetObject().SetPosition({0, 5, 0});
    system.GetObject().LookAt({9, 5, 0});
    system.Emit(1);
    // The particle left (0, 5, 0) along x at 2 a second, so it reaches (2, 5, 0) although the
    // emitter has gone, then sinks by 1 to (2, 4, 0).
    system.GetObject().SetPosition({100, 0, 0});
    RunSeconds(1);
    system.Particles()[0].velocity = {0, -1, 0};
    RunSeconds(1);
    EXPECT_THAT(system.Particles()[0].position, IsNear({2, 4, 0}));
}

}  // namespace
}  // namespace brisquel
