/*
 * Steps tweens through frames of fixed length and compares the object's position with hand-worked
 * values. A lone tween starts by itself, whereas one put into a sequence waits until that sequence
 * is played. The tests also cover how tweens end: by finishing, by a cancelled task, or with the
 * owner they belong to.
 */
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace brisquel {
namespace {

class TweenTest : public EngineTest {
protected:
    // Frames of 0.05 seconds do not divide the short tweens below evenly, so ends and loops fall
    // within a frame.
    TweenTest() { frameSeconds = 0.05f; }

    // Linear, so that the position is simply the share of time passed.
    Tween SlideTo(float x, float seconds) { return Tweens::MoveX(object, x, seconds).SetEase(Ease::Linear); }
    float X() const { return object.Position().x; }

    Object& object = Object::Create("Target");
};

TEST_F(TweenTest, StartsByItselfFromTheValueAfterItsDelayAndEasesOut) {
    const Tween tween = Tweens::MoveX(object, 10, 1).SetDelay(0.5f);
    RunSeconds(0.25f);
    // Moved during the delay, so the tween has to read its start only when the delay is over. Half
    // a second into it, 2 + 8 * 0.75 = 8, where 0.75 is a quadratic ease-out at its middle.
    object.SetPosition({2, 0, 0});
    RunSeconds(0.75f);
    EXPECT_NEAR(X(), 8, 1e-3);
    RunSeconds(0.5f);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsCarryLeftoverTime) {
    SlideTo(8, 0.08f).SetLoops(3, LoopType::Yoyo);
    // The time within each loop is kept: at 0.10 seconds the way back has run for 0.02 and stands
    // at 8 - 2 = 6, and at 0.15 it has run for 0.07 and stands at 1. Dropping the leftover would
    // shift every value after the first.
    for (const float expected : {5.0f, 6.0f, 1.0f, 4.0f, 8.0f}) {
        RunFrames(1);
        EXPECT_NEAR(X(), expected, 1e-3);
    }
}

TEST_F(TweenTest, ASequenceWaitsForPlayAndRunsEveryStepOfEveryLoop) {
    int calls = 0;
    const Sequence sequence =
        Sequence(object).Append(SlideTo(3, 0.03f)).Append(SlideTo(13, 0.1f)).AppendCallback([&] { ++calls; });
    sequence.SetLoops(LoopForever);
    RunSeconds(1);
    EXPECT_EQ(X(), 0);
    sequence.Play();
    // A loop lasts 0.13 seconds. At 0.05 the second slide is 0.02 in, at 3 + 2 = 5; at 0.15 the
    // next loop is 0.02 in and has started again from 0, at 2.
    for (const float expected : {5.0f, 10.0f, 2.0f}) {
        RunFrames(1);
        EXPECT_NEAR(X(), expected, 1e-3);
    }
    RunFrames(24);
    // 27 frames make 1.35 seconds, which holds ten whole loops of 0.13.
    EXPECT_EQ(calls, 10);
}

TEST_F(TweenTest, AReusableSequenceRewindsAndPlaysAgain) {
    int starts = 0;
    const Tween sequence = Sequence(object)
                               .AppendCallback([&] { ++starts; })
                               .Append(SlideTo(1, 0.1f))
                               .Join(Tweens::Scale(object, 2, 0.2f))
                               .AppendInterval(0.1f)
                               .Append(SlideTo(5, 0.1f))
                               .SetReusable()
                               .Play();
    RunSeconds(1);
    // Rewinding restores the values from before the first step but runs nothing, so the callback
    // is counted once for each of the two plays.
    sequence.Rewind();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object.LocalScale().x, 1);
    sequence.Restart();
    // The joined pair takes 0.2 seconds, the pause 0.1 and the last slide 0.1.
    RunSeconds(0.4f);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(starts, 2);
}

TEST_F(TweenTest, RotationTakesTheShortWayAndSpinTheWhole) {
    Object& spinner = Object::Create("Spinner");
    // From 0 to 350 the short way is 10 degrees backwards, so halfway is 355. A spin of 360 would
    // be no turn at all by that rule, yet after a quarter of its time it must stand at 90.
    Tweens::Rotate(object, {0, 350, 0}, 1).SetEase(Ease::Linear);
    Tweens::LocalSpin(spinner, {0, 360, 0}, 2).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(object.EulerAngles().y, 355, 0.01);
    EXPECT_NEAR(spinner.EulerAngles().y, 90, 0.01);
}

TEST_F(TweenTest, AJumpArcsAndAShakeComesHome) {
    Tweens::Jump(object, {4, 0, 0}, 3, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // Halfway along, the jump is at its full height of 3.
    EXPECT_THAT(object.Position(), IsNear({2, 3, 0}));
    RunSeconds(0.5f);
    Tweens::Shake(object, {});
    RunFrames(3);
    EXPECT_THAT(object.Position(), testing::Not(IsNear({4, 0, 0})));
    RunSeconds(1);
    EXPECT_THAT(object.Position(), IsNear({4, 0, 0}));
}

// Takes the tween by value, as the coroutine's frame outlives the call. The flag is only pointed
// to, so it has to outlive the task.
Task Await(Tween tween, bool* isDone) {
    co_await tween;
    *isDone = true;
}

TEST_F(TweenTest, AwaitingEndsWithTheTweenAndCancellingKillsIt) {
    bool isDone = false;
    const Tween abandoned = SlideTo(1, 1);
    object.Run(Await(abandoned, &isDone)).Cancel();
    EXPECT_FALSE(abandoned.IsActive());
    object.Run(Await(SlideTo(1, 0.2f), &isDone));
    RunSeconds(0.25f);
    EXPECT_TRUE(isDone);
}

TEST_F(TweenTest, AnOwnerMayEndInsideItsOwnTween) {
    auto owner = std::make_unique<Owner>();
    // The first callback destroys the owner of the sequence that is running it. The sequence has
    // to notice this before its next step, though both are due at the same moment.
    Sequence(*owner).AppendCallback([&] { owner.reset(); }).AppendCallback([] { FAIL(); }).Play();
    RunFrames(2);
    EXPECT_EQ(owner, nullptr);
}

}  // namespace
}  // namespace brisquel
