/*
 * Registers the builder for the finale in which a ball breaks a garden. Build puts the goal
 * gimmick on the root, lays out the island, and fills in the gimmick's references to the ball's
 * stop, the impact point, the spray and the gardens. AddGarden makes one hidden model for each
 * entry of Gardens(), so the gimmick's list keeps the order of that table.
 */
#include "content/course/course_kit.h"
#include "content/course/course_templates.h"
#include "content/course/finale_blueprint.h"
#include "content/course/gardens.h"
#include "content/course/island.h"
#include "content/racer/racer_particles.h"
#include "content/world/props.h"
#include "course/goals/break_garden_goal_gimmick.h"
#include "engine/scene/template.h"

namespace brisquel {

using namespace CourseKit;

namespace {

constexpr Vec3 GardenCenter{0, 0, 17};
// This is 0.8 short of the bed: the garden's middle is at z 17 and GardenBed has a radius of 5.4,
// so the near edge is at 11.6.
constexpr Vec3 BallStop{0, 0, 10.8f};

Model GardenIsland() {
    const Shape::Outline corners{{-4.5f, -1}, {4.5f, -1}, {4.5f, 8}, {9, 13},  {9, 22},
                                 {4, 26},     {-4, 26},   {-9, 22},  {-9, 13}, {-4.5f, 8}};
    return Model().Add(Island::Slab(Island::Rounded(corners, 2)), {.at = {0, -0.02f, 0}});
}

Model GardenSurround() {
    Model side = Props::Fence({3.8f, 0, 1}, {3.8f, 0, 8}, Palette::Gold);
    // The first angle is half the step of 28 degrees, so the mirrored trees carry on the same
    // spacing across the back.
    for (const float angle : {14.0f, 42.0f, 70.0f}) {
        side.Add(Props::PineTree(),
                 {.at = GardenCenter + Euler({0, angle, 0}) * Vec3(0, 0, 7.4f), .scale = Vec3(1.5f)});
    }
    side.Add(Props::LampPost(), {.at = {5.6f, 0, 11.8f}});
    return Model().AddPair(side);
}

ParticleSettings GrindingSpray() {
    ParticleSettings spray = RacerParticles::Shavings();
    spray.playsOnEnable = true;
    spray.shape.radius = 1;
    spray.speed = {6, 11};
    spray.size = {0.3f, 0.65f};
    return spray;
}

}  // namespace

struct GardenBlueprint {
    static GardenObject& AddGarden(Object& parent, const GardenDef& def) {
        Object& root = parent.AddChild(def.name);
        root.SetActive(false);
        AddFlat(
            root, def.name + "_base", [&] { return GardenBed(def); }, Vivid);
        // The parts are added in the order of def.pieces, which runs from the top down.
        for (const GardenPiece& piece : def.pieces)
            AddPart(root, "Piece", piece.mesh, piece.place, {.tint = piece.color, .emissive = Vivid.emissive});
        auto& garden = root.Add<GardenObject>();
        garden._modelRoot = root;
        return garden;
    }

    static void Build(Object& root) {
        auto& finale = root.Add<BreakGardenGoalGimmick>();
        FinaleBlueprint::AddKickPoint(finale);
        AddFlat(root, "GardenIsland", GardenIsland);
        AddStanding(root, "GardenSurround", GardenSurround, Vivid);
        finale._snowBallDest = root.AddChild("BallStop", BallStop);
        finale._impactPoint = root.AddChild("Impact", GardenCenter - Axis::Forward * 2.0f);
        finale._gardenTrn = root.AddChild("Gardens", GardenCenter);
        for (const GardenDef& def : Gardens()) finale._gardenModelList.emplace_back(AddGarden(*finale._gardenTrn, def));
        finale._snowEffect = AddPlaced(root, "Spray", {.at = BallStop + Vec3(0, 0.4f, 0.6f), .turn = {-100, 0, 0}});
        // Switched off before the particles are added, because GrindingSpray sets playsOnEnable
        // and the spray must not start while the finale is being built.
        finale._snowEffect->SetActive(false);
        finale._snowEffect->Add<ParticleSystem>(GrindingSpray());
    }
};

void RegisterGardenFinale() {
    Templates::Register("GoalGimmicks/BreakGarden", GardenBlueprint::Build);
}

}  // namespace brisquel
