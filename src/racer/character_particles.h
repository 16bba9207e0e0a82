#pragma once

#include "engine/scene/component.h"

namespace brisquel {

class ParticleSystem;

/// The shavings that a needle trap rubs off the snowball.
class CharacterSnowBallRubParticle : public Component {
public:
    void Play(Object& snowBall);
    void Stop();
    bool IsAlive() const { return static_cast<bool>(_snowBall); }

private:
    friend struct RacerBlueprint;

    void Update() override;

    Ref<ParticleSystem> _particleSystem;
    /// Followed while playing.
    Ref<Object> _snowBall;
};

/// The ring of wind around the snowball of a racer that is sped up.
class CharacterSpeedUpParticle : public Component {
public:
    void PlaySpeedUpParticle(Object& snowBall);
    void StopSpeedUpParticle();

private:
    friend struct RacerBlueprint;

    void Awake() override;
    void Update() override;

    Ref<ParticleSystem> _speedUpParticle;
    /// Followed while playing.
    Ref<Object> _snowBall;
    float _defaultParticlePositionZ = 0;
};

/// The snowball bursting when its racer is knocked down.
class SnowBallExplosionParticle : public Component {
public:
    void PlayParticle(int snowCount, float snowBallSize);

private:
    friend struct RacerBlueprint;

    Ref<ParticleSystem> _explosionParticle;
};

}  // namespace brisquel
