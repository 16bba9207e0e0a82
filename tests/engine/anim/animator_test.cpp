/*
 * Plays small one-second clips on a figure with a leg and an arm, and checks the joint positions
 * they leave. Each clip holds offsets that are added to a joint's rest position, so a leg resting
 * at height 10 stands at 11 under an offset of 1.
 */
#include "engine/anim/animator.h"

#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace brisquel {
namespace {

Track Rise(std::string joint, float from, float to) {
    return {std::move(joint), Channel::Offset, {{0, {0, from, 0}}, {1, {0, to, 0}}}};
}

const ClipSet Clips{{
    {.name = "Walk", .tracks = {Rise("Leg", 0, 2), Rise("Arm", 1, 1)}},
    {.name = "Fall", .loops = false, .travel = {0, 0, 3}, .tracks = {Rise("Leg", -4, -4)}},
    {.name = "Wave", .layer = Animator::UpperLayer, .tracks = {Rise("Arm", 9, 9)}},
}};

class AnimatorTest : public EngineTest {
protected:
    Object& figure = Object::Create("Figure");
    Object& leg = figure.AddChild("Leg", {0, 10, 0});
    Object& arm = figure.AddChild("Arm");
    Animator& animator = figure.Add<Animator>(Clips);
};

TEST_F(AnimatorTest, PlayFindsTheLayerAndDoesNotRestart) {
    animator.SetLayerWeight(Animator::UpperLayer, 1);
    for (int frame = 0; frame < 90; ++frame) {
        animator.Play("Wave");
        animator.Play("Walk");
        animator.Play("Unknown");
        RunFrames(1);
    }
    // Ninety frames of 1/60 s are one and a half loops: Walk has the leg halfway from 0 to 2. A
    // restart on each Play would keep the time near zero.
    EXPECT_NEAR(animator.NormalizedTime(), 1.5, 1e-3);
    EXPECT_NEAR(leg.Position().y, 11, 1e-3);
    EXPECT_NEAR(arm.Position().y, 9, 1e-3);
}

TEST_F(AnimatorTest, CrossFadesAndCarriesItsRootOnce) {
    animator.SetApplyRootMotion(true);
    animator.CrossFade("Fall", 1);
    RunSeconds(0.5f);
    // Halfway through the fade the leg is midway between offset 0 and Fall's -4, hence 10 - 2.
    EXPECT_NEAR(leg.LocalPosition().y, 8, 1e-3);
    RunSeconds(2);
    // Fall does not loop, so its travel of 3 is added once although 2.5 s have passed.
    EXPECT_THAT(leg.Position(), IsNear({0, 6, 3}));
    EXPECT_NEAR(arm.Position().y, 0, 1e-3);
}

}  // namespace
}  // namespace brisquel
