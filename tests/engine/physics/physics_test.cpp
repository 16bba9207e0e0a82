/*
 * Checks trigger events, the character controller and rigid bodies in small scenes built from
 * boxes and spheres. Trigger events are gathered during a frame and then handed to handlers, which
 * may destroy objects or load a scene while others are still pending. The controller moves at once
 * inside Move, whereas rigid bodies need frames to run.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace brisquel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Object& Place(std::string name, Vec3 position) {
    Object& object = Object::Create(std::move(name));
    object.SetPosition(position);
    return object;
}

Collider& Solid(Vec3 center, Vec3 size, Vec3 angles = {}) {
    Object& object = Place("solid", center);
    object.SetEulerAngles(angles);
    return object.Add<BoxCollider>(BoxCollider::Def{.size = size});
}

Collider& Trigger(std::string name, Vec3 position) {
    return Place(std::move(name), position).Add<SphereCollider>(SphereCollider::Def{.isTrigger = true});
}

class TriggerTest : public EngineTest {
protected:
    TriggerTest() {
        // The probe owns its subscriptions, so they end with it when a test destroys it.
        probe.Entered().Subscribe(probe, [this](Collider& other) { log.push_back("+" + other.GetObject().Name()); });
        probe.Exited().Subscribe(probe, [this](Collider& other) { log.push_back("-" + other.GetObject().Name()); });
    }

    std::vector<std::string> NextFrame() {
        RunFrames(1);
        // Takes the log and leaves it empty, so each call returns the events of its own frame
        // alone.
        return std::exchange(log, {});
    }

    Collider& probe = Trigger("probe", {});
    std::vector<std::string> log;
};

TEST_F(TriggerTest, ExitsComeFirstAndTheRestInTheOrderOfCreation) {
    Trigger("b", {5.4f, 0, 0});
    Trigger("a", {0.9f, 0, 0});
    Solid({5, 0, 0}, Vec3(1));
    // From the probe's later place this is 0.8 away on each axis but 1.13 in a straight line: the
    // bounding boxes overlap and the spheres do not touch.
    Trigger("corner", {5.8f, 0.8f, 0});
    int stays = 0;
    probe.Stayed().Subscribe(probe, [&](Collider&) { ++stays; });
    EXPECT_THAT(NextFrame(), ElementsAre("+a"));
    EXPECT_THAT(NextFrame(), IsEmpty());
    // Stayed is raised in the frame of entering as well, hence two calls in two frames.
    EXPECT_EQ(stays, 2);
    probe.GetObject().SetPosition({5, 0, 0});
    EXPECT_THAT(NextFrame(), ElementsAre("-a", "+b", "+solid"));
}

TEST_F(TriggerTest, FollowsScaleAndActivity) {
    Object& ball = Trigger("ball", {2, 0, 0}).GetObject();
    EXPECT_THAT(NextFrame(), IsEmpty());
    // Scale widens the sphere: at a distance of 2 the pair was apart before and touches now.
    ball.SetLocalScale(4);
    EXPECT_THAT(NextFrame(), ElementsAre("+ball"));
    ball.SetActive(false);
    // Deactivating ends the contact without an exit event, and the contact is forgotten, so
    // activating the ball enters anew.
    EXPECT_THAT(NextFrame(), IsEmpty());
    ball.SetActive(true);
    EXPECT_THAT(NextFrame(), ElementsAre("+ball"));
    ball.SetPosition({});
    // The ball sits at the probe's centre, yet at scale zero it has no extent and touches nothing.
    ball.SetLocalScale(0);
    EXPECT_THAT(NextFrame(), ElementsAre("-ball"));
}

TEST_F(TriggerTest, EventsOfWhatAnEarlierEventDestroyedAreDropped) {
    Trigger("first", {});
    Object& second = Trigger("second", {}).GetObject();
    // The fixture's handler was subscribed earlier and logs "+first" before this one destroys the
    // second trigger, whose event is already due.
    probe.Entered().Subscribe(probe, [&](Collider&) { second.Destroy(); });
    EXPECT_THAT(NextFrame(), ElementsAre("+first"));
    EXPECT_THAT(NextFrame(), IsEmpty());
}

TEST_F(TriggerTest, OwnerAndSceneMayEndInsideAnEvent) {
    Scenes::Register("Next", [](Object&) { Trigger("new", {}); });
    Trigger("first", {}).GetObject().Add<Rigidbody>();
    Trigger("second", {});
    probe.Entered().Subscribe(probe, [&](Collider&) {
        probe.GetObject().Destroy();
        Scenes::Load("Next");
    });
    EXPECT_THAT(NextFrame(), ElementsAre("+first"));
    EXPECT_THAT(NextFrame(), IsEmpty());
    // Only the collider of the newly loaded scene remains.
    EXPECT_EQ(Collider::AllLive().size(), 1u);
}

class ControllerTest : public EngineTest {
protected:
    ControllerTest() { Solid({0, -1, 0}, {40, 2, 40}); }

    Vec3 Walk(Vec3 step, int count) {
        for (int i = 0; i < count; ++i) controller.Move(step);
        return walker.Position();
    }

    Object& walker = Object::Create("walker");
    CharacterController& controller = walker.Add<CharacterController>(CharacterController::Def{});
};

TEST_F(ControllerTest, SlidesAlongAWallAndIsNotThrownThroughIt) {
    Solid({0, 1, 2}, {40, 2, 0.1f});
    Trigger("ignored", {0, 0.5f, 1});
    // Each step of 2 along z is far longer than the wall is thick, so testing only the end point
    // would put the walker behind it. The sideways part is kept in full: 4 steps make x = 4.
    EXPECT_THAT(Walk({1, 0, 2}, 4), IsNear({4, 0, 1.6f}, 0.03f));
    EXPECT_TRUE(controller.IsGrounded());
    Walk({0, 1, 0}, 1);
    EXPECT_FALSE(controller.IsGrounded());
}

TEST_F(ControllerTest, ClimbsStepsAndSlopesWithinItsLimits) {
    Solid({0, 0.2f, 3}, {2, 0.4f, 4});
    // The box's top is at 0.4, low enough to step onto. The small downward part of each move keeps
    // the walker on the ground.
    EXPECT_THAT(Walk({0, -0.1f, 0.1f}, 30), IsNear({0, 0.4f, 3}, 0.03f));

    Solid({5, 0.4f, 3}, {2, 0.8f, 4});
    walker.SetPosition({5, 0, 0});
    // A top at 0.8 is too high, so the walker stops in front of the face at z = 1, short of it by
    // its own radius.
    EXPECT_THAT(Walk({0, -0.1f, 0.1f}, 30), IsNear({5, 0, 0.65f}, 0.03f));

    Solid({10, 0, 2}, {2, 0.02f, 12}, {-30, 0, 0});
    walker.SetPosition({10, 0, 0});
    // The slab turns about z = 2, so at z = 5 its middle plane is 3 × tan 30° = 1.73 high, and the
    // walker stands slightly above that.
    EXPECT_THAT(Walk({0, -0.1f, 0.1f}, 50), IsNear({10, 1.8f, 5}, 0.05f));

    Solid({15, 0, 2}, {2, 0.02f, 12}, {-65, 0, 0});
    walker.SetPosition({15, 0, 0});
    // At 65 degrees the slope is too steep, so pushing against it must not lift the walker.
    EXPECT_LT(Walk({0, -0.1f, 0.1f}, 50).y, 0.1f);
}

using RigidbodyTest = EngineTest;

TEST_F(RigidbodyTest, ASolidBodyLandsAndOneWithoutAColliderFallsThrough) {
    Solid({0, -1, 0}, {40, 2, 40});
    Object& crate = Place("crate", {0, 2, 0});
    // The box is raised by 0.5 so that the object's origin lies at its underside and comes to rest
    // at height 0.
    crate.Add<BoxCollider>(BoxCollider::Def{.center = {0, 0.5f, 0}});
    crate.Add<Rigidbody>();
    Object& ghost = Place("ghost", {5, 2, 0});
    Rigidbody& ghostBody = ghost.Add<Rigidbody>();
    RunSeconds(2);
    EXPECT_THAT(crate.Position(), IsNear({}, 0.05f));
    // Free fall covers half of gravity times the time squared, which for 2 s is twice gravity.
    EXPECT_NEAR(ghost.Position().y, 2 + Gravity * 2, 0.5f);

    ghostBody.SetKinematic(true);
    const Vec3 resting = ghost.Position();
    RunSeconds(1);
    EXPECT_EQ(ghost.Position(), resting);
}

TEST_F(RigidbodyTest, ImpulsesGoByMassAndExplosionsFadeWithDistance) {
    Rigidbody& heavy = Place("heavy", {}).Add<Rigidbody>(500.0f);
    heavy.AddImpulse({0, -1000, 0});
    // An impulse of 1000 on a mass of 500 changes the speed by 2.
    EXPECT_THAT(heavy.Velocity(), IsNear({0, -2, 0}));

    Rigidbody& near = Place("near", {3, 0, 0}).Add<Rigidbody>();
    Rigidbody& far = Place("far", {7, 0, 0}).Add<Rigidbody>();
    for (Rigidbody* body : {&near, &far}) body->AddExplosionImpulse(10, {}, 6, 4);
    // At distance 3 of a radius of 6, half of the 10 is left. The push is aimed as if from 4 below
    // the centre, along (3, 4, 0) / 5, and 5 times that is (3, 4, 0).
    EXPECT_THAT(near.Velocity(), IsNear({3, 4, 0}));
    // A distance of 7 is outside the radius, so nothing reaches this body.
    EXPECT_THAT(far.Velocity(), IsNear({}));
}

}  // namespace
}  // namespace brisquel
