/*
 * Plays the effects around a racer's snowball: two that follow the ball while they run, and one
 * burst. A follower holds the ball from its play call to its stop call, and that reference alone
 * decides whether Update moves anything.
 */
#include "racer/character_particles.h"

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace brisquel {
namespace {

constexpr float SmallestLump = 0.3f;
constexpr int LumpsPerSnow = 10;
constexpr int ExtraLumps = 20;

}  // namespace

void CharacterSnowBallRubParticle::Play(Object& snowBall) {
    _snowBall = snowBall;
    // Moved before playing, or the first particles would appear where the last run ended.
    Update();
    _particleSystem->Play();
}

void CharacterSnowBallRubParticle::Stop() {
    _snowBall = nullptr;
    _particleSystem->Stop();
}

void CharacterSnowBallRubParticle::Update() {
    if (_snowBall) GetObject().SetLocalPosition(WithZ(GetObject().LocalPosition(), _snowBall->LocalPosition().z));
}

void CharacterSpeedUpParticle::Awake() {
    // Kept from before the first move, because Update overwrites z with this offset plus the
    // radius.
    _defaultParticlePositionZ = GetObject().LocalPosition().z;
}

void CharacterSpeedUpParticle::PlaySpeedUpParticle(Object& snowBall) {
    _snowBall = snowBall;
    Update();
    _speedUpParticle->Play();
}

void CharacterSpeedUpParticle::StopSpeedUpParticle() {
    _snowBall = nullptr;
    _speedUpParticle->Stop();
}

void CharacterSpeedUpParticle::Update() {
    if (!_snowBall) return;
    // The scale serves as the diameter: at 1.5 the ring gets a radius of 0.75 and sits 0.75 beyond
    // its original z.
    const float radius = _snowBall->LocalScale().y / 2;
    // On a circus track the ball is not the racer's child, so its height is measured rather than read.
    const float height = _snowBall->Position().y - GetObject().Parent()->Position().y;
    _speedUpParticle->Settings().shape.radius = radius;
    GetObject().SetLocalPosition({GetObject().LocalPosition().x, height, radius + _defaultParticlePositionZ});
}

void SnowBallExplosionParticle::PlayParticle(int snowCount, float snowBallSize) {
    ParticleSettings& settings = _explosionParticle->Settings();
    // Three snows give a burst of 30 to 50 lumps. A negative count works like zero, which still
    // allows up to 20.
    const int lumps = std::clamp(snowCount, 0, settings.maxParticles) * LumpsPerSnow;
    settings.bursts = {{.minCount = lumps, .maxCount = lumps + ExtraLumps}};
    settings.shape.radius = snowBallSize / 2;
    settings.size = {SmallestLump, settings.shape.radius};
    _explosionParticle->Play();
}

}  // namespace brisquel
