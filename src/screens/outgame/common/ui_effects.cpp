/*
 * Keeps particle effects lined up with interface elements by converting the elements' centres to
 * particle space, once on Play and again on each fixed step while the system plays. The homing
 * controller also sets the coins' lifetime by the distance and pulls live coins to the target,
 * while the tracking one just moves its system. Initialize has to come before Play, as it stores
 * the canvas and elements used here.
 */
#include "screens/outgame/common/ui_effects.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_particles.h"

namespace brisquel {

UiHomingParticleController::UiHomingParticleController(ParticleSystem& particle) : _particle(particle) {}

void UiHomingParticleController::Initialize(UiParticles& canvas, UiRect& myPosition, UiRect& target) {
    _canvas = canvas;
    _myPosition = myPosition;
    _target = target;
}

void UiHomingParticleController::Play() {
    // The first coins, and a caller's question about their time, come before the next fixed step.
    Aim();
    _particle->Play();
}

Task UiHomingParticleController::Play(float seconds) {
    Play();
    // The task ends together with the emission, so coins may still be in the air when the caller
    // resumes.
    co_await WaitSeconds(seconds);
    Stop();
}

void UiHomingParticleController::Stop() {
    _particle->Stop();
}

float UiHomingParticleController::TimeReachInTarget() const {
    const ParticleSettings& settings = _particle->Settings();
    // A faster simulation uses up the lifetime sooner: 2 seconds at speed 2 last 1. The lifetime
    // is that of the last Aim, so ask after Play.
    return settings.lifetime.max / settings.simulationSpeed;
}

void UiHomingParticleController::FixedUpdate() {
    if (!_particle->IsPlaying()) return;
    // Aiming first lets Steer pull towards where the target is in this step.
    Aim();
    Steer();
}

void UiHomingParticleController::Aim() {
    // Without one of the elements the last aim stays, and Steer goes on pulling to the old
    // destination.
    if (!_myPosition || !_target) return;
    // Moved first, because the distance and the direction below are taken from the new place.
    GetObject().SetPosition(_canvas->ToParticleSpace(_myPosition->WorldCenter()));
    _destination = _canvas->ToParticleSpace(_target->WorldCenter());
    // Distance over speed gives the time: about 32.66 units make 2 seconds.
    _particle->Settings().lifetime = glm::distance(GetObject().Position(), _destination) / SpeedGoodJust;
    _particle->GetObject().LookAt(_destination);
}

void UiHomingParticleController::Steer() {
    for (Particle& coin : _particle->Particles()) {
        // Adds to the velocity instead of replacing it, so coins curve towards the target. A step
        // of 0.02 seconds adds 1 unit a second.
        coin.velocity += Force * Time::Delta() * Normalized(_destination - coin.position);
    }
}

TrackingParticle::TrackingParticle(ParticleSystem& particle) : _particle(particle) {}

void TrackingParticle::Initialize(UiParticles& canvas, UiRect& target) {
    _canvas = canvas;
    _target = target;
}

void TrackingParticle::Play() {
    Follow();
    _particle->Play();
}

void TrackingParticle::FixedUpdate() {
    if (_particle->IsPlaying()) Follow();
}

void TrackingParticle::Follow() {
    // Moves the system's own object, not this component's. Without a target it stays where it was
    // last put.
    if (_target) _particle->GetObject().SetPosition(_canvas->ToParticleSpace(_target->WorldCenter()));
}

}  // namespace brisquel
