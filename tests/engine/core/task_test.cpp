/*
 * Runs coroutine tasks and timers frame by frame and checks when they resume and when they end. An
 * Owner starts them and hands back a Routine; the work goes on only while frames are run, and ends
 * by cancelling or with its owner.
 */
#include "engine/core/task.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace brisquel {
namespace {

using TaskTest = EngineTest;

/// Writes its progress into a log that outlives it.
struct Walker : Owner {
    explicit Walker(std::string& into) : log(into) {}

    Task Step(char name) {
        log += name;
        co_await WaitSeconds(1);
    }

    Task Walk() {
        co_await Step('a');
        co_await Step('b');
        log += '.';
    }

    std::string& log;
};

TEST_F(TaskTest, RunsAtOnceAndGoesOnInTheFrameItsWaitEnds) {
    std::string log;
    Walker walker(log);
    const Routine routine = walker.Run(walker.Walk());
    EXPECT_EQ(log, "a");
    // A frame lasts 1/60 s here, so the wait of one second ends in the sixtieth frame, and the
    // second step starts in that same frame.
    RunFrames(59);
    EXPECT_EQ(log, "a");
    RunFrames(1);
    EXPECT_EQ(log, "ab");
    RunSeconds(1);
    EXPECT_EQ(log, "ab.");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(TaskTest, CancellingDestroysTheFramesAtOnce) {
    const auto held = std::make_shared<int>();
    Owner owner;
    const Routine routine = owner.After(1, [held] { FAIL(); });
    routine.Cancel();
    // The callback held the second reference, so a count of 1 shows that cancelling destroyed it
    // without waiting for a frame.
    EXPECT_EQ(held.use_count(), 1);
    RunSeconds(2);
}

TEST_F(TaskTest, AnOwnerMayEndInsideItsOwnTask) {
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    owner->EveryFrame([&] {
        owner.reset();
        // The callback still uses its captures after its owner is gone, so it must stay alive
        // until it returns.
        ++calls;
    });
    RunFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskTest, AMemberTaskEndsWithItsObjectWhoeverRunsIt) {
    std::string log;
    auto walker = std::make_unique<Walker>(log);
    Owner runner;
    const Routine routine = runner.Run(walker->Walk());
    // The coroutine reads members of the walker, so resuming it after this would touch a destroyed
    // object, even though the runner still lives.
    walker.reset();
    RunSeconds(3);
    EXPECT_EQ(log, "a");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(TaskTest, TimersFollowTheTimeScaleAndDoNotDrift) {
    frameSeconds = 0.04f;
    Owner owner;
    int beats = 0;
    owner.Every(0.1f, [&] { ++beats; });
    RunSeconds(2);
    // With frames of 0.04 s a beat falls due between frames. Counting each period from the frame
    // of the last beat would space them 0.12 s apart and give 16 in two seconds instead of 20.
    EXPECT_EQ(beats, 20);
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(beats, 20);
}

TEST_F(TaskTest, APeriodThatIsNoTimeStillTakesAFrame) {
    // NaN compares false with everything, so it can slip past a check for values of zero or less.
    // A timer that caught up on such periods within one frame would never finish.
    for (const float seconds : {0.0f, -1.0f, NAN}) {
        Owner owner;
        int beats = 0;
        owner.Every(seconds, [&] { ++beats; });
        RunFrames(3);
        EXPECT_EQ(beats, 3) << seconds;
    }
}

}  // namespace
}  // namespace brisquel
