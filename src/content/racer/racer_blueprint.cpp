/*
 * Assembles a racer without its body: collider, controller, agent and presenter on the root, and
 * below it the snowball, its groove, the particle effects and the name. The player and the NPCs
 * share one build and differ only in the colour of the name. CharacterView is where the parts
 * meet: the helpers create child objects and store them in its fields, through which they can be
 * driven later.
 */
#include "content/racer/racer_blueprint.h"

#include "content/figure/balls.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/kit/ui_kit.h"
#include "content/racer/racer_particles.h"
#include "content/racer/racer_size.h"
#include "content/world/snow_groove.h"
#include "course/carry_snow_ball.h"
#include "course/in_game_tag_name.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/ribbon.h"
#include "engine/scene/template.h"
#include "engine/ui/world_text.h"
#include "racer/character_particles.h"
#include "racer/character_presenter.h"
#include "racer/character_view.h"
#include "racer/name_canvas.h"

namespace brisquel {
namespace {

/// Where the ball's centre is at a snow count of 0; it grows up and away from there, staying at the racer's mitts.
constexpr Vec3 BallPosition{0, 0.39f, 0.92f};
/// Seen from the camera, the name is under the racer's feet: over its head it would hide the ball. It is pulled towards
/// the camera, or it would lie in the ground.
constexpr Vec3 NameOffset{0, -0.55f, 2.2f};

/// Keeps the groove under the snowball, and as wide as the ball presses it.
class GrooveGuide : public Component {
public:
    GrooveGuide(Object& ball, Ribbon& groove) : _ball(ball), _groove(groove) {}

private:
    // Follows the ball along z only, so the groove stays on the racer's centre line as the ball
    // moves forward. The width goes by the ball's scale: at scale 2 the ribbon is 1.24 wide. The
    // spray hangs under the same object and so moves along.
    void Update() override {
        constexpr float Lift = 0.03f;
        constexpr float WidthShare = 0.62f;
        GetObject().SetLocalPosition({0, Lift, _ball->LocalPosition().z});
        _groove->SetWidth(_ball->LocalScale().x * WidthShare);
    }

    Ref<Object> _ball;
    Ref<Ribbon> _groove;
};

}  // namespace

struct RacerBlueprint {
    static void Build(Object& root, Color nameColor) {
        using namespace RacerSize;
        root.SetTag(InGameTagName::Character);
        // Raised by half its height, 0.9, the capsule spans 0 to 1.8, which puts the root's origin
        // at the racer's feet.
        root.Add<CapsuleCollider>(CapsuleCollider::Def{Radius, Height, Axis::Up * (Height / 2), true});
        root.Add<CharacterController>(CharacterController::Def{.radius = Radius, .height = Height});
        root.Add<NavMeshAgent>();
        root.Add<CharacterPresenter>();

        // The view has to exist before the helpers run, since they reach the root through it and
        // fill its fields.
        auto& view = root.Add<CharacterView>();
        AddSnowBall(view);
        AddParticles(view);
        view._nameCanvas = AddNameLabel(root, nameColor);
    }

    static void AddSnowBall(CharacterView& view) {
        Object& ball = view.GetObject().AddChild("SnowBall", BallPosition);
        ball.SetTag(InGameTagName::CarryBall);
        ball.Add<SphereCollider>(SphereCollider::Def{.isTrigger = true});
        ball.Add<CarrySnowBall>();
        view._snowBallTrn = ball;
        view._snowBallModel = AddPart(ball, "Model", SnowballMesh(), {}, Balls().front().material).GetObject();

        Object& track = view.GetObject().AddChild("Groove");
        auto& groove = track.Add<Ribbon>(SnowGroove());
        groove.SetDrawing(false);
        track.Add<GrooveGuide>(ball, groove);

        // A turn of -90 about x would point +z straight up; -125 tips it 35 degrees further, so
        // the snow flies up and back towards the racer.
        view._snowEffect = AddPlaced(track, "Spray", {.at = {0, 0.1f, 0}, .turn = {-125, 0, 0}});
        view._snowEffect->Add<ParticleSystem>(RacerParticles::Spray());
        // The spray's settings play on enable, so activating this object is what starts the
        // effect. Switched off here, a new racer throws up no snow.
        view._snowEffect->SetActive(false);
    }

    static void AddParticles(CharacterView& view) {
        Object& root = view.GetObject();
        // Starts as far forward as the ball and, turned by 180 degrees, blows backwards past the
        // racer.
        Object& wind = AddPlaced(root, "SpeedUp", {.at = {0, 0, BallPosition.z}, .turn = {0, 180, 0}});
        view._speedUpParticle = wind.Add<CharacterSpeedUpParticle>();
        view._speedUpParticle->_speedUpParticle = wind.Add<ParticleSystem>(RacerParticles::Wind());

        Object& rub = AddPlaced(root, "Rub", {.at = {0, 0.2f, 0}, .turn = {-90, 0, 0}});
        view._snowBallRubParticle = rub.Add<CharacterSnowBallRubParticle>();
        view._snowBallRubParticle->_particleSystem = rub.Add<ParticleSystem>(RacerParticles::Shavings());

        // Higher and further forward than BallPosition, because the ball moves that way as it
        // grows.
        Object& burst = root.AddChild("Explosion", {0, 0.9f, 1.3f});
        view._snowBallExplosionParticle = burst.Add<SnowBallExplosionParticle>();
        view._snowBallExplosionParticle->_explosionParticle = burst.Add<ParticleSystem>(RacerParticles::Burst());
    }

    static NameCanvas& AddNameLabel(Object& root, Color color) {
        Object& label = root.AddChild("Name");
        auto& canvas = label.Add<NameCanvas>();
        // With hasTags off, a name that happens to look like markup is not read as such.
        const WorldTextDef def{.style = Ui::StyleOf({.size = 0.5f, .color = color, .hasTags = false}),
                               .isBillboard = true};
        canvas._nameText = label.AddChild("Text", NameOffset).Add<WorldText>("", def);
        return canvas;
    }
};

void RegisterRacers() {
    Templates::Register("Characters/Player", [](Object& root) { RacerBlueprint::Build(root, Palette::Gold); });
    Templates::Register("Characters/NPC", [](Object& root) { RacerBlueprint::Build(root, Palette::White); });
    // Both side rails have alpha 0, which gives the trail soft edges. The fade is as long as the
    // lifetime, so it covers the trail's whole life.
    Resources<RibbonDef>::Register(
        "Hybrid/InGame/CharaTrail",
        {.rails = {{-0.5f, Palette::Ice.WithAlpha(0)}, {0, Palette::Haze}, {0.5f, Palette::Ice.WithAlpha(0)}},
         .width = 0.3f,
         .lifetime = 0.35f,
         .fadeSeconds = 0.35f,
         .tapers = true});
}

}  // namespace brisquel
