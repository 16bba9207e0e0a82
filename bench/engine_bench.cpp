/*
 * Times two engine jobs on scenes built from plain objects: a frame step with triggers,
 * controllers and tweens, and a navigation bake over separate floors. Each measurement owns its
 * engine and world, so neither depends on the other having run.
 */
#include "bench.h"
#include "engine/host/engine.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"

namespace brisquel::bench {
namespace {

constexpr float FrameSeconds = 1.0f / 60;

void AddFloor(Object& parent, Vec3 top) {
    Object& floor = parent.AddChild("Floor", top);
    floor.SetTag("Ground");
    // The box is 2 high and centred 1 below the object, so its upper face lies exactly at `top`.
    floor.Add<BoxCollider>(BoxCollider::Def{.size = {20, 2, 20}, .center = {0, -1, 0}});
}

/// Runs in circles through the triggers.
void AddWalker(Object& parent, float x) {
    Object& walker = parent.AddChild("Walker", {x, 0, 0});
    auto& controller = walker.Add<CharacterController>(CharacterController::Def{});
    auto& body = walker.Add<CapsuleCollider>(CapsuleCollider::Def{.center = Axis::Up, .isTrigger = true});
    body.Stayed().Subscribe(walker, [](Collider&) {});
    walker.EveryFrame([&] {
        // A fixed turn before a fixed step closes the path into a circle, and the downward part
        // keeps the controller pressed to the floor.
        walker.Rotate({0, 2, 0});
        controller.Move(walker.Forward() * 0.1f - Axis::Up * 0.1f);
    });
}

void MeasureStep() {
    Engine engine;
    Object& world = Object::Create("World");
    AddFloor(world, {});
    for (int i = 0; i < 2000; ++i) {
        // Rows of 45 at a spacing of 0.45: x runs from -10 to 9.8, which fits the 20 x 20 floor.
        Object& object = world.AddChild("Object", Vec3(i % 45, 1, i / 45) * 0.45f - Vec3(10, 0, 10));
        // Remainders 0 and 1 pick two separate sets of 200 objects.
        if (i % 10 == 0) object.Add<BoxCollider>(BoxCollider::Def{.size = Vec3(0.5f), .isTrigger = true});
        if (i % 10 == 1) Tweens::MoveY(object, 2, 1).SetLoops(LoopForever, LoopType::Yoyo);
    }
    for (int i = 0; i < 5; ++i) AddWalker(world, -8.0f + 2.5f * i);
    Report("Engine step: 2,000 objects, 200 triggers, 5 controllers, 200 tweens",
           MedianMs(600, [&] { engine.Step(FrameSeconds); }));
}

void MeasureBake() {
    const Engine engine;
    Object& world = Object::Create("World");
    // Floors are 20 long but 35 apart, which leaves gaps of 15, and each is 3 higher than the
    // last.
    for (int i = 0; i < 6; ++i) AddFloor(world, Vec3(0, 3, 35) * static_cast<float>(i));
    auto& surface = world.Add<NavMeshSurface>("Ground");
    Report("Navigation bake: six 20 x 20 fields", MedianMs(9, [&] { surface.Bake(); }));
}

const Benchmark step("step", MeasureStep);
const Benchmark bake("bake", MeasureBake);

}  // namespace
}  // namespace brisquel::bench
