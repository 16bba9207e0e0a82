/*
 * Creates particle effects from named templates, as children of this object and over a given
 * interface element. The creators share the path and placement helpers; those for homing and
 * tracking effects then hand the new effect the canvas and the elements it works with, so that it
 * is ready to be played.
 */
#include "screens/outgame/common/particle_canvas_manager.h"

#include "engine/render/particle_system.h"
#include "engine/ui/ui_particles.h"

namespace brisquel {

ParticleCanvasManager::ParticleCanvasManager(UiParticles& canvas) : _canvas(canvas) {}

std::string ParticleCanvasManager::ConvertPath(std::string_view name) {
    // Callers pass the bare name: "UpgradeParticle" becomes
    // "Hybrid/Prefabs/Particle/UpgradeParticle".
    return std::string("Hybrid/Prefabs/Particle/").append(name);
}

Vec3 ParticleCanvasManager::ConvertPosition(const UiRect& element) const {
    // Holds for the element's place at this moment. Effects that follow a moving element convert
    // again by themselves.
    return _canvas->ToParticleSpace(element.WorldCenter());
}

Placement ParticleCanvasManager::PlacementAt(const UiRect& element) {
    return {.parent = &GetObject(), .position = ConvertPosition(element)};
}

ParticleSystem* ParticleCanvasManager::CreateParticle(std::string_view name, const UiRect& creationPoint) {
    Object* effect = Instantiate(ConvertPath(name), PlacementAt(creationPoint));
    // The system is looked up from the template's root, so it may belong to an object below the
    // one that was made.
    return effect ? effect->GetInChildren<ParticleSystem>() : nullptr;
}

template <class Effect>
Effect& ParticleCanvasManager::CreateParticle(std::string_view name, const UiRect& creationPoint) {
    // The result is a reference, so the template has to exist and carry an `Effect`; the overload
    // above is the one that can answer null.
    return *Instantiate<Effect>(ConvertPath(name), PlacementAt(creationPoint));
}

UiHomingParticleController& ParticleCanvasManager::CreateUiHomingParticle(UiRect& creationPoint, UiRect& target) {
    auto& flight = CreateParticle<UiHomingParticleController>(HomingCoinName, creationPoint);
    // The creation point is used twice: for the first placement, and as the element from which the
    // flight keeps starting if it moves.
    flight.Initialize(*_canvas, creationPoint, target);
    return flight;
}

TrackingParticle& ParticleCanvasManager::CreateUpgradeParticle(UiRect& creationPoint, UiRect& target) {
    return CreateTracking(UpgradeName, creationPoint, target);
}

TrackingParticle& ParticleCanvasManager::CreateTreasureBoxOpenParticle(UiRect& creationPoint, UiRect& target) {
    return CreateTracking(TreasureBoxOpenName, creationPoint, target);
}

TrackingParticle& ParticleCanvasManager::CreateTracking(std::string_view name, const UiRect& creationPoint,
                                                        UiRect& target) {
    auto& effect = CreateParticle<TrackingParticle>(name, creationPoint);
    // Only the target is handed on. The creation point matters until Play, which moves the system
    // onto the target.
    effect.Initialize(*_canvas, target);
    return effect;
}

}  // namespace brisquel
