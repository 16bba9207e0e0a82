/*
 * Sets up the particle effects of the interface and the canvases they are drawn on.
 * RegisterUiEffects gives the templates under the paths that ParticleCanvasManager converts from
 * its effect names, while AddEffectLayers creates that manager and the front cover. Sparks is the
 * base recipe, Confetti a variation of it, and AddCelebration plays host to both for the treasure
 * box effect and for AddFlash. Sizes and speeds follow from one reach, so the same recipe works in
 * effect units and in canvas units.
 */
#include "content/home/ui_effect_templates.h"

#include "content/kit/ui_kit.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_particles.h"
#include "screens/outgame/common/front_canvas.h"
#include "screens/outgame/common/particle_canvas_manager.h"

namespace brisquel {
namespace {

using namespace Palette;

/// Canvas units for one unit of the manager's effects.
constexpr float EffectScale = 64;

/// `reach` is about how far the sparks fly.
ParticleSettings Sparks(float reach, int count) {
    // Drag takes away speed in proportion to the speed, so a spark that starts at v gets v / Drag
    // far in the end. Starting at 0.5 to 1.3 times reach * Drag therefore carries it 0.5 to 1.3
    // times the reach: for 380, speeds of 665 to 1729 lead to at most 190 to 494. Changing Drag
    // alone keeps those limits.
    constexpr float Drag = 3.5f;
    return {.duration = 0.1f,
            .bursts = {{.minCount = count}},
            .shape = {.radius = reach * 0.1f},
            .lifetime = {0.6f, 1.1f},
            .speed = {reach * Drag * 0.5f, reach * Drag * 1.3f},
            .size = {reach * 0.08f, reach * 0.2f},
            .spin = {60, 240},
            .colors = {Gold, White, Gold.Lighter(0.5f)},
            .drag = Drag,
            .sizeOverLife = {0.6f, 1, 0.8f, 0},
            .look = ParticleLook::Star};
}

ParticleSettings Confetti(float reach, int count) {
    // Burst, shape, speed, spin and drag stay those of the sparks. The downward pull added below
    // settles against the drag at 1.6 / 3.5, or about 0.46, of the reach per second.
    ParticleSettings confetti = Sparks(reach, count);
    confetti.lifetime = {1.3f, 2.1f};
    confetti.size = {reach * 0.04f, reach * 0.07f};
    confetti.colors = {Lanes.begin(), Lanes.end()};
    confetti.acceleration = {0, -reach * 1.6f, 0};
    confetti.sizeOverLife = {1, 1, 1, 1, 0};
    confetti.look = ParticleLook::Confetti;
    return confetti;
}

ParticleSystem& AddCelebration(Object& emitter, float reach) {
    // The confetti needs a child object because the emitter itself carries the sparks. Callers get
    // the sparks' system back, and the confetti is reached through the emitter's children.
    emitter.AddChild("Confetti").Add<ParticleSystem>(Confetti(reach, 50));
    return emitter.Add<ParticleSystem>(Sparks(reach, 28));
}

TexturePtr CoinTexture() {
    const Sprite* coin = Sprite::Find("Icon/Coin");
    // Without the coin sprite the flight template is still built, with a null texture.
    return coin ? coin->ToTexture({96, 96}) : nullptr;
}

// The drag cancels the steering force at the very speed that the lifetime is worked out for, so that a coin ends on
// its target however far that is.
void BuildCoinFlight(Object& root) {
    using Flight = UiHomingParticleController;
    // Coins start at 1.1 times SpeedGoodJust, where the drag is 1.1 times Force, so they slow
    // towards the speed at which the two are equal.
    root.Add<Flight>(
        root.Add<ParticleSystem>(ParticleSettings{.loops = true,
                                                  .maxParticles = 60,
                                                  .rate = 20,
                                                  .shape = {.kind = ParticleShape::Cone, .radius = 0.3f, .angle = 35},
                                                  .speed = Flight::SpeedGoodJust * 1.1f,
                                                  .size = {0.7f, 0.9f},
                                                  .drag = Flight::Force / Flight::SpeedGoodJust,
                                                  .sizeOverLife = {0.6f, 1.1f, 1.1f, 1, 0.7f},
                                                  .texture = CoinTexture()}));
}

}  // namespace

void RegisterUiEffects() {
    using Manager = ParticleCanvasManager;
    Templates::Register(Manager::ConvertPath(Manager::HomingCoinName), BuildCoinFlight);
    // The reach is in effect units here: 3 * EffectScale is 192 canvas units, and the 5.5 of the
    // treasure box below is 352.
    Templates::Register(Manager::ConvertPath(Manager::UpgradeName),
                        [](Object& root) { root.Add<TrackingParticle>(root.Add<ParticleSystem>(Sparks(3, 24))); });
    Templates::Register(Manager::ConvertPath(Manager::TreasureBoxOpenName),
                        [](Object& root) { root.Add<TrackingParticle>(AddCelebration(root, 5.5f)); });
}

void AddEffectLayers(Object& scene) {
    Object& front = Ui::NewCanvas(scene, "FrontCanvas", Ui::Order::Cover);
    // The cover starts switched off, so that it doesn't block touches from the outset.
    front.Add<FrontCanvas>(Ui::Dimmer(front, "TouchInvalidCover", 0).GetObject()).SetActiveTouchInvalidCover(false);

    Object& effects = Ui::Node(Ui::NewCanvas(scene, "ParticleCanvas", Ui::Order::Effects), "Effects");
    effects.Add<ParticleCanvasManager>(effects.Add<UiParticles>(EffectScale));
}

ParticleSystem& AddFlash(Object& parent, const RectDef& rect) {
    Object& flash = Ui::Node(parent, "Flash", rect);
    // No EffectScale is passed here, so the reach below is written at canvas size, 380 against the
    // 5.5 of the template.
    flash.Add<UiParticles>();
    return AddCelebration(flash, 380);
}

Object& AddLightMotes(Object& parent) {
    Object& motes = Ui::Node(parent, "LightMotes");
    motes.Add<UiParticles>();
    // Four specks a second that live 3 to 5 seconds make about 16 at a time. Prewarming has them
    // there from the first frame. With a speed of 0 the drift comes from the acceleration, and a
    // size of 0 at both ends of life keeps them from popping in or out.
    motes.Add<ParticleSystem>(ParticleSettings{.loops = true,
                                               .playsOnEnable = true,
                                               .prewarms = true,
                                               .rate = 4,
                                               .shape = {.kind = ParticleShape::Box, .size = {640, 1100, 0}},
                                               .lifetime = {3, 5},
                                               .speed = 0,
                                               .size = {10, 24},
                                               .spin = {10, 50},
                                               .acceleration = {2, 9, 0},
                                               .sizeOverLife = {0, 1, 0.6f, 1, 0},
                                               .look = ParticleLook::Star});
    return motes;
}

}  // namespace brisquel
