/*
 * Checks how the camera maps the world to screens of different shapes, and how its rig follows and
 * blends between virtual cameras. The rig moves the eye while frames run, so tests change the
 * views or their targets first, then step, then read the eye's position.
 */
#include "engine/render/camera.h"

#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace brisquel {
namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() { eye.Add<CameraRig>(); }
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    ~CameraTest() override { Screen::SetSize({Screen::ReferenceWidth, Screen::ReferenceHeight}); }

    static VirtualCamera& VirtualCameraAt(Vec3 position) {
        Object& object = Object::Create("View");
        object.SetPosition(position);
        return object.Add<VirtualCamera>();
    }

    Object& eye = Object::Create("Camera");
    Camera& camera = eye.Add<Camera>();
};

TEST_F(CameraTest, EveryScreenShowsTheSameWidthOfTheWorld) {
    eye.SetPosition({1, 2, 3});
    eye.SetEulerAngles({30, 40, 0});
    // Taken once, before the size changes, so each size is measured against the same point in the
    // world.
    const Vec3 rightEdge = camera.ViewportToWorld({1, 0.5f, 10});
    for (const Pixels& size : {Pixels(640, 1136), Pixels(540, 1200), Pixels(1280, 720)}) {
        Screen::SetSize(size);
        EXPECT_THAT(camera.WorldToViewport(rightEdge), IsNear({1, 0.5f, 10}, 0.01f));
    }
}

TEST_F(CameraTest, ARunnerKeepsItsPlaceInThePictureHoweverUnevenTheFrames) {
    constexpr float Speed = 8;
    Object& runner = Object::Create("Runner");
    VirtualCamera& view = VirtualCameraAt({});
    view.follow = view.lookAt = runner;
    view.followOffset = {0, 10, -10};

    RandomStream random(1);
    for (int frame = 0; frame < 200; ++frame) {
        const float seconds = random.Range(0.002f, 0.05f);
        // The runner moves before the step, so the rig sees its new place in the same frame.
        runner.Translate(Axis::Right * Speed * seconds);
        engine.Step(seconds);
        // The first 100 frames let the camera settle into a steady lag.
        if (frame < 100) continue;
        // A damped follower trails a target of constant speed by speed times damping. That must
        // hold for uneven frames too, or the runner would jitter in the picture.
        ASSERT_THAT(eye.Position() - runner.Position(), IsNear({-Speed * view.damping, 10, -10}));
        ASSERT_THAT(eye.Forward(), IsNear(Normalized(-view.followOffset)));
    }

    const Vec3 last = eye.Position();
    runner.Destroy();
    RunFrames(1);
    RunSeconds(1);
    // With its target destroyed, the view stays about where it was instead of jumping to the
    // origin.
    EXPECT_THAT(eye.Position(), IsNear(last, 0.2f));
}

TEST_F(CameraTest, TheViewBlendsToTheForemostCameraAndTurnsBackWithoutAJump) {
    VirtualCameraAt({0, 0, 10});
    // The lower priority keeps this one out of the view, although it was created later.
    VirtualCameraAt({99, 0, 0}).priority = -1;
    RunFrames(1);
    EXPECT_THAT(eye.Position(), IsNear({0, 0, 10}));

    VirtualCamera& later = VirtualCameraAt({0, 0, 20});
    RunSeconds(0.5f);
    // At equal priority the later camera takes over; half a second in, the blend is halfway
    // between 10 and 20.
    EXPECT_THAT(eye.Position(), IsNear({0, 0, 15}));

    later.GetObject().SetActive(false);
    RunFrames(1);
    // The way back starts from the blended position of 15, not from the 20 that was never reached.
    EXPECT_THAT(eye.Position(), IsNear({0, 0, 15}, 0.05f));
    RunSeconds(1);
    EXPECT_THAT(eye.Position(), IsNear({0, 0, 10}));
}

}  // namespace
}  // namespace brisquel
