/*
 * Moves and emits particles on the CPU, without drawing them. Once a frame `LateUpdate` runs
 * `Simulate`, which first moves the living particles and drops the dead, then lets the rate and
 * the bursts add new ones through `Emit`. A run is tracked by `_runTime`, `_owed` and
 * `_isEmitting`, which `StartRun` resets. The settings are read afresh at each step, while a
 * particle keeps the speed, lifetime, size, colour and spin drawn at its birth.
 */
#include "engine/render/particle_system.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace brisquel {
namespace {

constexpr float PrewarmStep = 0.1f;

/// The value at `progress` along evenly spaced keys.
template <class T>
T Sample(const std::vector<T>& keys, float progress, T whenEmpty) {
    // Must come first, since `size() - 1` would wrap around for no keys. With three keys, a
    // progress of 0.75 gives place 1.5, halfway between the second and the third. At progress 1
    // both ends are the last key.
    if (keys.empty()) return whenEmpty;
    const float place = Clamp01(progress) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const T& next = keys[std::min(index + 1, keys.size() - 1)];
    return keys[index] + (next - keys[index]) * (place - static_cast<float>(index));
}

struct Launch {
    Vec3 position;
    Vec3 direction;
};

/// From the disc's centre (`reach` 0) to its rim (1), leaning outwards in step.
Launch LaunchFromDisc(const ParticleShape& shape, float reach, RandomStream& random) {
    // The direction has length 1, as `outwards` is at right angles to forward. An angle of 30 at
    // reach 0.5 leans 15 degrees.
    const float turn = random.Range(0.0f, 2 * Pi);
    const Vec3 outwards(std::cos(turn), std::sin(turn), 0);
    const float lean = glm::radians(shape.angle) * reach;
    return {outwards * shape.radius * reach, outwards * std::sin(lean) + Axis::Forward * std::cos(lean)};
}

Launch LaunchFrom(const ParticleShape& shape, RandomStream& random) {
    switch (shape.kind) {
        // The square root spreads starts evenly over the disc: a quarter of the draws land within
        // half the radius, which holds a quarter of the area. Without it they would crowd the
        // centre.
        case ParticleShape::Cone: return LaunchFromDisc(shape, std::sqrt(random.Value()), random);
        case ParticleShape::Ring: return LaunchFromDisc(shape, 1, random);
        case ParticleShape::Box:
            return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * shape.size, Axis::Forward};
        case ParticleShape::Sphere: break;
    }
    const Vec3 direction = random.OnUnitSphere();
    // The cube root does for the ball's volume what the square root does for the disc: a draw of
    // 0.125 lands at half the radius.
    return {direction * shape.radius * std::cbrt(random.Value()), direction};
}

/// Differs between systems, so that two of a kind do not move in step.
std::uint64_t NextSeed() {
    // The stream begins with a fixed seed, so the order in which systems are constructed decides
    // what each one gets.
    static RandomStream seeds(1);
    return seeds.Range(0, std::numeric_limits<int>::max());
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)), _random(NextSeed()) {}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) system->StartRun();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) system->_isEmitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped, not saved for later. If the limit was lowered below
    // the number alive, `room` is negative and nothing is added.
    const int room = _settings.maxParticles - static_cast<int>(_particles.size());
    for (int i = std::min(count, room); i > 0; --i) _particles.push_back(NewParticle());
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.startSize * Sample(_settings.sizeOverLife, particle.age / particle.lifetime, 1.0f);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.startColor * Sample(_settings.colorOverLife, particle.age / particle.lifetime, Color());
}

void ParticleSystem::OnEnable() {
    ListedComponent::OnEnable();
    if (_settings.playsOnEnable) StartRun();
}

void ParticleSystem::OnDisable() {
    ListedComponent::OnDisable();
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::CopyVisualTo(Object& copy) const {
    // Only the settings and the drawing flag go over; the copy has no particles in flight and its
    // own seed.
    copy.Add<ParticleSystem>(_settings).SetDrawnInWorld(_isDrawnInWorld);
}

void ParticleSystem::StartRun() {
    // A loop keeps its place when played again, whereas a single run starts over and repeats its
    // bursts.
    if (_isEmitting && _settings.loops) return;
    _isEmitting = true;
    _needsPrewarm = _settings.prewarms;
    _runTime = 0;
    _owed = 0;
}

void ParticleSystem::LateUpdate() {
    // Left until now, when the emitter has been put in its place.
    if (std::exchange(_needsPrewarm, false)) {
        // Steps cover the longest lifetime: a maximum of 0.25 takes three, at 0, 0.1 and 0.2.
        for (float time = 0; time < _settings.lifetime.max; time += PrewarmStep) Simulate(PrewarmStep);
    }
    if (IsPlaying()) Simulate(Time::Delta() * _settings.simulationSpeed);
}

void ParticleSystem::Simulate(float seconds) {
    // Moving comes first, so that new particles are seen at their starting point with age 0.
    Move(seconds);
    if (_isEmitting) RunEmission(seconds);
}

void ParticleSystem::Move(float seconds) {
    // An exponential makes the loss of speed independent of the frame rate: two half steps
    // multiply to the same factor as a whole one.
    const float keptSpeed = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity + _settings.acceleration * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
    const float left = _settings.duration - _runTime;
    // A single run earns nothing past its end; a loop earns for the whole step, as the next run
    // follows at once.
    _owed += _settings.rate * (_settings.loops ? seconds : std::min(seconds, left));
    Emit(static_cast<int>(_owed));
    // The fraction carries over: at rate 10 and steps of 0.25 seconds, 2.5 emits two and keeps
    // 0.5, and the next step emits three.
    _owed -= std::floor(_owed);

    EmitBursts(_runTime, _runTime + seconds);
    _runTime += seconds;
    if (seconds < left) return;

    // The step has reached the end of the run. With a duration of 1, a step of 0.2 from 0.9 wraps
    // to 0.1, and the bursts in that first 0.1 of the new run go off now. A duration of 0 is kept
    // away from `fmod`, which would give NaN.
    _isEmitting = _settings.loops;
    _runTime = _settings.duration > 0 ? std::fmod(_runTime, _settings.duration) : 0;
    if (_isEmitting) EmitBursts(0, _runTime);
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : _settings.bursts) {
        // `from` counts and `to` does not, so a burst on the border between two steps goes off
        // once.
        if (burst.time >= from && burst.time < to) Emit(_random.Range(burst.minCount, burst.maxCount + 1));
    }
}

Particle ParticleSystem::NewParticle() {
    Launch launch = LaunchFrom(_settings.shape, _random);
    // The emitter's place is applied once, at birth, which is why later movement of the emitter
    // leaves these particles behind.
    if (_settings.isWorldSpace) {
        const Quat rotation = GetObject().Rotation();
        launch = {GetObject().Position() + rotation * launch.position, rotation * launch.direction};
    }
    const auto& colors = _settings.colors;
    return {.position = launch.position,
            .velocity = launch.direction * Draw(_settings.speed),
            .lifetime = Draw(_settings.lifetime),
            .startSize = Draw(_settings.size),
            .startColor = colors.empty() ? Color() : colors[_random.Range(0, static_cast<int>(colors.size()))],
            .angle = _settings.spin.max > 0 ? Draw({0, 360}) : 0,
            .spin = Draw(_settings.spin) * (_random.Value() < 0.5f ? -1.0f : 1.0f)};
}

}  // namespace brisquel
