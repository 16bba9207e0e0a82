#pragma once

#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace brisquel {

class ParticleSystem;
class UiParticles;
class UiRect;

/// The coin flight: coins leave one element of the interface and are steered onto another. Both may move meanwhile.
class UiHomingParticleController : public Component {
public:
    /// Sets how long a coin lives, so the template's coins should fly about this fast.
    static constexpr float SpeedGoodJust = 16.329929f;
    static constexpr float Force = 50;

    /// The system lies on or below this object, and lives in world space.
    explicit UiHomingParticleController(ParticleSystem& particle);

    void Initialize(UiParticles& canvas, UiRect& myPosition, UiRect& target);
    void Play();
    Task Play(float seconds);
    /// Coins in flight still arrive.
    void Stop();
    /// The seconds that a coin leaving now takes.
    float TimeReachInTarget() const;

private:
    void FixedUpdate() override;
    void Aim();
    void Steer();

    Ref<ParticleSystem> _particle;
    Ref<UiParticles> _canvas;
    Ref<UiRect> _myPosition;
    Ref<UiRect> _target;
    Vec3 _destination;
};

/// An effect that stays on an element of the interface while it plays.
class TrackingParticle : public Component {
public:
    explicit TrackingParticle(ParticleSystem& particle);

    void Initialize(UiParticles& canvas, UiRect& target);
    void Play();

private:
    void FixedUpdate() override;
    void Follow();

    Ref<ParticleSystem> _particle;
    Ref<UiParticles> _canvas;
    Ref<UiRect> _target;
};

}  // namespace brisquel
