/*
 * Owns the one physics world and the overlaps found in it, and runs them in step with the frame.
 * The world exists between `Open` and `Close`, and the other calls dereference it unchecked.
 */
#include "engine/physics/physics.h"

#include "engine/core/time.h"
#include "engine/physics/overlaps.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace brisquel {
namespace {

// A frame longer than this many fixed steps loses the rest of its time, so the simulation slows
// down instead of piling up work.
constexpr int MaxStepsPerFrame = 8;

std::optional<PhysicsWorld> world;
Overlaps overlaps;

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    return *world;
}

std::optional<float> Physics::GroundHeight(Vec3 point, float reach) {
    const Vec3 top = point + Axis::Up * reach;
    std::optional<float> height;
    for (const ColliderProxy* solid : world->ObstaclesWithin(point - Axis::Up * reach, top)) {
        if (const auto hit = solid->CastDown(top, reach * 2)) height = std::max(height.value_or(hit->y), hit->y);
    }
    return height;
}

void Physics::Open() {
    world.emplace();
}

void Physics::Close() {
    // A new world counts serials from 1 again, so a pair left over could hide the enter of a new
    // pair with the same key.
    overlaps = {};
    world.reset();
}

void Physics::Simulate() {
    if (std::ranges::all_of(Rigidbody::AllLive(), &Rigidbody::IsKinematic)) {
        // Drops the part of a step that is left over, so that a throw does not depend on those before it.
        world->Dynamics().stepSimulation(0, 0);
        return;
    }
    world->SyncSolids();
    world->Dynamics().stepSimulation(Time::Delta(), MaxStepsPerFrame, Time::FixedDelta);
}

void Physics::SendTriggerEvents() {
    world->SyncAll();
    overlaps.Update(*world);
}

}  // namespace brisquel
