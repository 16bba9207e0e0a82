#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/listed_component.h"

namespace brisquel {

class Texture;

/// Each particle draws its own value between the two; one number gives a constant.
struct FloatRange {
    constexpr FloatRange(float value = 0) : min(value), max(value) {}
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// Particles emitted at once, `time` seconds into each run.
struct ParticleBurst {
    float time = 0;
    int minCount = 0;
    /// Included. Below `minCount`, the count is always `minCount`.
    int maxCount = 0;
};

/// Where particles start, and which way they leave, in the emitter's space.
struct ParticleShape {
    enum Kind {
        /// From inside a ball of `radius`, outwards.
        Sphere,
        /// From a disc of `radius` in the x-y plane, along +z and up to `angle` degrees off it.
        Cone,
        /// From the rim of that disc, along +z and `angle` degrees outwards.
        Ring,
        /// From inside a box of `size`, along +z.
        Box,
    };

    Kind kind = Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 size{1};
};

enum class ParticleLook {
    SoftDisc,
    /// A shaded ball with a crisp edge, for lumps of snow.
    Ball,
    Star,
    /// A slip of paper that flutters.
    Confetti,
    /// A thin line along the direction of flight.
    Streak,
};

struct ParticleSettings {
    /// The length of one run, in seconds.
    float duration = 1;
    bool loops = false;
    bool playsOnEnable = false;
    /// A loop starts as if it had been running for a lifetime already.
    bool prewarms = false;
    float simulationSpeed = 1;
    int maxParticles = 500;

    /// Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;
    /// In world space particles stay behind when the emitter moves, and ignore its scale.
    bool isWorldSpace = true;

    FloatRange lifetime = 1;
    FloatRange speed = 1;
    /// The diameter.
    FloatRange size = 0.3f;
    /// Degrees a second, in either direction. Particles that spin also start at any angle.
    FloatRange spin = 0;
    /// Each particle takes one of these; none means white.
    std::vector<Color> colors;

    /// In the space that the particles live in.
    Vec3 acceleration;
    /// How fast speed is lost: it falls to about a third in 1 / `drag` seconds.
    float drag = 0;
    /// Factors at evenly spaced moments from birth to death; none means no change.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

    ParticleLook look = ParticleLook::SoftDisc;
    /// Replaces the look when given.
    std::shared_ptr<const Texture> texture;
    bool isAdditive = false;
};

struct Particle {
    /// In the world, or relative to the emitter; see `ParticleSettings::isWorldSpace`.
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    Color startColor;
    float angle = 0;
    float spin = 0;
};

/// Emits and moves particles. Its chance never touches the game's random source. Deactivating it removes them all.
class ParticleSystem : public ListedComponent<ParticleSystem> {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    /// May be changed at any time; particles keep what they were born with.
    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }

    // These three reach the systems on the objects below as well.
    /// Starts a run, unless a loop is emitting already. Particles in flight stay.
    void Play();
    /// Stops emitting; particles in flight finish their lives.
    void Stop();
    void Clear();

    void Emit(int count);
    /// While it emits or has particles.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    std::span<Particle> Particles() { return _particles; }
    std::span<const Particle> Particles() const { return _particles; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    /// Whether cameras draw it. Off for a system that something else shows, such as the canvas.
    bool IsDrawnInWorld() const { return _isDrawnInWorld; }
    void SetDrawnInWorld(bool isDrawn) { _isDrawnInWorld = isDrawn; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void CopyVisualTo(Object& copy) const override;

private:
    void LateUpdate() override;
    void StartRun();
    void Simulate(float seconds);
    void Move(float seconds);
    void RunEmission(float seconds);
    void EmitBursts(float from, float to);
    Particle NewParticle();
    float Draw(FloatRange range) { return _random.Range(range.min, range.max); }

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    RandomStream _random;
    float _runTime = 0;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0;
    bool _isEmitting = false;
    bool _needsPrewarm = false;
    bool _isDrawnInWorld = true;
};

}  // namespace brisquel
