/*
 * Works out where to hold the stick from the player's state and the objects around it. On the
 * field it collects the hazards, checks whether it is blocked, keeps or picks a waypoint, and
 * heads there or, once it expects to have enough snow, to the start of the current gimmick; the
 * direction is then bent around the hazards. In other states it holds the stick straight forward
 * or back. The waypoint, the detour and the record of progress carry over between calls, so one
 * instance has to be asked again and again throughout a race.
 */
#include "autopilot/autopilot.h"

#include "course/animal.h"
#include "course/character_manager.h"
#include "course/field.h"
#include "course/gate_item.h"
#include "course/gimmicks/road_gimmicks.h"
#include "course/gimmicks/step_gimmicks.h"
#include "course/in_game_manager.h"
#include "course/items/item_base.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "framework/service.h"
#include "racer/character_presenter.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

constexpr Vec2 Forward{0, 1};
constexpr float WaypointReach = 1.2f;
constexpr double WaypointSeconds = 2.5;
constexpr int WaypointCandidates = 8;
constexpr float BestLegLength = 7;
constexpr int DodgeDirections = 16;
/// How much more snow than a gimmick seems to cost is taken to it.
constexpr float SpareSnow = 2;
/// And how much more to the last one, for the finale.
constexpr float FinaleSnow = 7;
/// Less way than this in that long is standing against something.
constexpr float LeastProgress = 0.5f;
constexpr double BlockedSeconds = 1.5;
constexpr double DetourSeconds = 1.5;

/// The snow that finishing the gimmick takes.
float CostOf(const BaseGimmick& gimmick) {
    // Indexed by the gimmick type, so the order has to follow the values of that enum.
    constexpr std::array Keys{"bridge_gimmick_consume_distance",       "skate_water_gimmick_consume_distance",
                              "stair_gimmick_consume_count",           "skate_magma_gimmick_consume_distance",
                              "circus_magma_gimmick_consume_distance", "slope_gimmick_consume_count"};
    if (gimmick.IsComplete()) return 0;
    // The floor keeps a parameter of 0 from causing a division by zero.
    const float builtPerSnow =
        std::max(Service::Param()->GetParam(Keys[static_cast<int>(gimmick.GimmickType())]), 0.1f);
    if (const auto* road = dynamic_cast<const RoadGimmick*>(&gimmick)) {
        // With a start at 10, a depth of 20 and a MaxPosZ of 15, a length of 15 is left; at 0.5
        // per snow that costs 30.
        return (road->StartPosZ() + road->Depth() - road->MaxPosZ()) / builtPerSnow;
    }
    // Whatever is no road is taken for steps without a check, so a third kind of gimmick would
    // need its own branch above.
    const auto& steps = static_cast<const StepGimmick&>(gimmick);
    const float builtShare = (steps.LimitPosZ() - steps.GetObject().Position().z) / steps.Depth();
    // With 10 stairs and a quarter of the depth built, 7.5 are left; at 0.5 stairs per snow that
    // costs 15.
    return static_cast<float>(steps.StairCount()) * (1 - builtShare) / builtPerSnow;
}

/// Whether the player will have enough by the time it gets to its gimmick, give or take that much.
bool IsReadyToBuild(const CharacterPresenter& player, float shortfall) {
    const CharacterModel& model = player.Model();
    if (!model.CurrentGimmick) return false;
    const bool isLast = model.CurrentGimmick == model.MyGimmickList.back();
    const float wanted = CostOf(*model.CurrentGimmick) + (isLast ? FinaleSnow : SpareSnow);
    const float way = glm::distance(player.GetObject().Position(), model.CurrentGimmick->StartTransform().Position());
    // Counts the snow it will roll up on the way, one for each SnowIncreaseDistance.
    const float onArrival = static_cast<float>(model.SnowCount.Value()) + way / model.SnowIncreaseDistance();
    // The cap lets it set off for a gimmick that costs more than it can carry. With 22 wanted, a
    // limit of 20 and 18 on arrival, it is ready with a shortfall of 2 but not with 0.
    return onArrival + shortfall >= std::min(wanted, static_cast<float>(model.LimitSnowCount));
}

bool IsHarmful(const Object& object, const CharacterModel& player) {
    if (const auto* item = object.Get<ItemBase>()) return item->ItemType() != ItemType::SnowBallPiece;
    if (const auto* animal = object.Get<Animal>()) return !animal->IsPositive();
    const int snow = player.SnowCount.Value();
    if (const auto* gate = object.Get<GateItem>())
        return gate->GetCalculateByGateNum(snow, player.LimitSnowCount) < snow;
    const CharacterPresenter* racer = CharacterPresenter::Of(object);
    if (!racer || racer->Model().IsPlayer || !racer->Model().IsIn(CharacterStateType::Normal)) return false;
    // A rival with just as much snow counts as harmful too, and one with the Metal skill does
    // whatever its count.
    return racer->Model().SnowCount.Value() >= snow || racer->Model().SkillType == CharacterSkillType::Metal;
}

}  // namespace

Vec2 Autopilot::Steer() {
    const InGameManager* race = InGameManager::I();
    const CharacterPresenter* player =
        race && race->IsPlaying() ? CharacterManager::I()->GetPlayerPresenter() : nullptr;
    if (!player) return {};
    const CharacterModel& model = player->Model();
    if (model.IsIn(CharacterStateType::Normal) || model.IsIn(CharacterStateType::NeedleTrap))
        return RunOverField(*player);
    // The next stretch of field has to start with a fresh choice, not with a point picked before
    // this one was left.
    _waypoint.reset();
    // Out of snow on an unfinished gimmick, it backs off instead of pushing on.
    const bool isStuck = model.CurrentGimmick && !model.CurrentGimmick->IsComplete() && !model.HasSnow();
    return isStuck ? -Forward : Forward;
}

Vec2 Autopilot::RunOverField(const CharacterPresenter& player) {
    const CharacterModel& model = player.Model();
    const Vec3 position = player.GetObject().Position();
    const std::vector<Hazard> hazards = FindHazards(player);
    const bool isBlocked = IsBlocked(player);
    // Without a detour, a player that is ready to build would turn straight back to what stopped
    // it.
    if (isBlocked) _detourEnd = Time::Now() + DetourSeconds;
    // The test for a missing waypoint has to come first, since the distance dereferences it. The
    // expiry frees it from a point that it can't reach.
    if (!_waypoint || isBlocked || glm::distance(*_waypoint, position) < WaypointReach ||
        Time::Now() > _waypointExpiry) {
        _waypoint = ChooseWaypoint(player, hazards);
        _waypointExpiry = Time::Now() + WaypointSeconds;
    }
    // Having made up its mind it is harder to put off, or the rounding of the snow count would make it zigzag.
    _isOffToBuild = IsReadyToBuild(player, _isOffToBuild ? SpareSnow : 0);
    const bool isOnDetour = Time::Now() < _detourEnd;
    // IsReadyToBuild is false without a current gimmick, which is what allows the dereference
    // here.
    const Vec3 target = _isOffToBuild && !isOnDetour ? model.CurrentGimmick->StartTransform().Position() : *_waypoint;
    return Dodge(player, model.CurrentField->DirectionTo(position, target), hazards);
}

// Progress is measured from the last place that counted, not from frame to frame, so trembling on
// the spot is none while slow movement adds up. A report restarts the clock, so a player that
// stays stuck is reported again after another 1.5 seconds.
bool Autopilot::IsBlocked(const CharacterPresenter& player) {
    const Vec3 position = player.GetObject().Position();
    const bool isMoving =
        !player.Model().IsIn(CharacterStateType::Normal) || glm::distance(position, _lastPlace) > LeastProgress;
    if (isMoving || !_lastProgress) {
        _lastPlace = position;
        _lastProgress = Time::Now();
        return false;
    }
    if (Time::Now() - *_lastProgress < BlockedSeconds) return false;
    _lastProgress = Time::Now();
    return true;
}

// Draws random points and takes the cheapest. The cost is how far the leg is from the best length,
// plus that length times the risk at the point and half way to it. A clear point 10 away costs 3
// and beats one 7 away with a risk of 0.5, which costs 3.5.
Vec3 Autopilot::ChooseWaypoint(const CharacterPresenter& player, const std::vector<Hazard>& hazards) {
    constexpr float EdgeMargin = 2.5f;
    const Field& field = *player.Model().CurrentField;
    const Vec3 position = player.GetObject().Position();
    Vec3 best;
    float leastCost = std::numeric_limits<float>::max();
    for (int i = 0; i < WaypointCandidates; ++i) {
        Vec3 point{_chance.Range(field.MinX(), field.MaxX()), position.y,
                   _chance.Range(field.MinZ(), field.MaxZ() - EdgeMargin)};
        // If the mesh offers no point, the player's own place stands in, at a cost of at least 7
        // for a leg of no length.
        point = NavMeshSurface::Sample(point, EdgeMargin).value_or(position);
        const float risk = Risk(point, hazards) + Risk((point + position) / 2.0f, hazards);
        const float cost = std::abs(glm::distance(point, position) - BestLegLength) + risk * BestLegLength;
        if (cost < leastCost) std::tie(best, leastCost) = std::pair(point, cost);
    }
    return best;
}

std::vector<Autopilot::Hazard> Autopilot::FindHazards(const CharacterPresenter& player) {
    constexpr float Sight = 12;
    constexpr float Clearance = 1.6f;
    std::vector<Hazard> hazards;
    for (const Collider* collider : Collider::AllLive()) {
        const Object& object = collider->GetObject();
        if (glm::distance(object.Position(), player.GetObject().Position()) > Sight ||
            !IsHarmful(object, player.Model()))
            continue;
        const WorldShape shape = collider->Shape();
        // The hazard is a circle around the wider horizontal side: half sizes of 1 and 0.4 give a
        // radius of 2.6. An object with several colliders yields one for each, and their risks add
        // up.
        hazards.push_back({shape.center, std::max(shape.halfSize.x, shape.halfSize.z) + Clearance});
    }
    return hazards;
}

// Each hazard adds 1 at its centre, falling evenly to 0 at its radius, with height left out: 1
// away from the centre of a radius of 4 adds 0.75. Overlapping hazards can bring the sum above 1.
float Autopilot::Risk(Vec3 position, const std::vector<Hazard>& hazards) {
    float risk = 0;
    for (const Hazard& hazard : hazards) {
        risk += Clamp01(1 - glm::length(WithY(position - hazard.position, 0)) / hazard.radius);
    }
    return risk;
}

// Tries directions 22.5 degrees apart, starting with the wanted one, and scores each by its
// closeness to that one, a bonus for steadiness and the risk a little way ahead. Straight on at a
// risk of 0.5 scores 1 + 0.3 - 1.5 = -0.2, so a clear way at right angles to both the wanted
// direction and the facing wins with 0.
Vec2 Autopilot::Dodge(const CharacterPresenter& player, Vec2 wanted, const std::vector<Hazard>& hazards) {
    constexpr float LookAhead = 2.2f;
    constexpr float Caution = 3;
    const Vec3 position = player.GetObject().Position();
    const Vec3 facing = player.GetObject().Forward();
    Vec3 best;
    float bestScore = std::numeric_limits<float>::lowest();
    for (int i = 0; i < DodgeDirections; ++i) {
        const float turn = 360.0f * static_cast<float>(i) / DodgeDirections;
        const Vec3 direction = Euler({0, turn, 0}) * Vec3(wanted.x, 0, wanted.y);
        // Keeping to the way it faces stops it from dithering between the two sides of a hazard.
        const float steadiness = i == 0 ? 0.3f : 0.3f * glm::dot(direction, facing);
        const float score =
            std::cos(glm::radians(turn)) + steadiness - Caution * Risk(position + direction * LookAhead, hazards);
        if (score > bestScore) std::tie(best, bestScore) = std::pair(direction, score);
    }
    return {best.x, best.z};
}

}  // namespace brisquel
