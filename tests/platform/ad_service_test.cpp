/*
 * Plays rewarded videos through the desktop ad SDK and checks the callbacks, the muting, the
 * events and the retries of failed loads. Each test picks the outcome of the videos. Request
 * appends a word to the log for each callback that runs, so their number and order can be compared
 * as one text.
 */
#include "platform/ad_service.h"

#include "content/content.h"
#include "content/scenes/loading_scene.h"
#include "engine/core/time.h"
#include "framework/kd_audio_manager.h"
#include "sdk/desktop/desktop_ads.h"
#include "support/game_test.h"

namespace brisquel {
namespace {

class AdServiceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterContent();
        AddLastingManagers(Scenes::Active());
        Service::Ad()->InitSdk({});
        // Lets initialization finish, so that its events can be dropped before the test begins.
        RunFrames(3);
        TakeEvents();
        TakeEvents("app");
    }

    // The cast holds only while the registered ad SDK is a DesktopAds.
    static void SetOutcome(VideoOutcome outcome) { static_cast<DesktopAds&>(*Sdks::I().ads).SetVideoOutcome(outcome); }
    static float Volume() { return KDAudioManager::I()->SESource().Volume(); }

    void Request(const Owner& caller) {
        Service::Ad()->ShowRewardVideoAd(
            caller, [this] { log += "success "; }, [this] { log += "failure "; }, [this] { log += "show "; });
    }

    Owner screen;
    std::string log;
};

TEST_F(AdServiceTest, AStartedVideoEndsExactlyOnceAndGivesTheSoundBack) {
    for (const auto& [outcome, expected] : {std::pair{VideoOutcome::Watch, "show success "},
                                            {VideoOutcome::Close, "show failure "},
                                            {VideoOutcome::Fail, "show failure "}}) {
        SetOutcome(outcome);
        RunFrames(2);
        // With the time scale at zero the video must still end and the sound come back.
        Time::SetScale(0);
        Request(screen);
        // This request comes while the first is under way. It must add nothing: one show, one
        // ending and one event are expected.
        Request(screen);
        EXPECT_EQ(Volume(), 0);
        // The reload that follows the video fails.
        SetOutcome(VideoOutcome::None);
        RunSeconds(4);
        // Emptying the log here gives the next outcome a fresh start.
        EXPECT_EQ(std::exchange(log, {}), expected);
        EXPECT_EQ(Volume(), 1);
        EXPECT_THAT(TakeEvents(), testing::ElementsAre("Ads:Reward"));
        EXPECT_THAT(TakeEvents("app"), testing::ElementsAre("Ads_Reward"));
    }
}

TEST_F(AdServiceTest, NoActionRunsWithoutAVideoOrAfterTheCallerHasEnded) {
    // The temporary owner is gone when this statement ends, so neither the success nor the failure
    // of this video may run later.
    Request(Owner());
    RunSeconds(4);
    SetOutcome(VideoOutcome::None);
    Request(screen);
    RunSeconds(10);
    EXPECT_EQ(log, "show ");
    EXPECT_EQ(Volume(), 1);
}

TEST_F(AdServiceTest, FailedLoadsAreRetriedEverMoreSlowly) {
    // Frames of 0.05 seconds make 20 to the second, so multiplying a time by 20 gives a whole
    // number of frames.
    frameSeconds = 0.05f;
    std::vector<long> failures;
    Sdks::I().ads->RewardedAdEvents().Subscribe(screen, [&](RewardedAdEvent event) {
        if (event == RewardedAdEvent::LoadFailed) failures.push_back(std::lround(Time::Now() * 20));
    });
    Request(screen);
    SetOutcome(VideoOutcome::None);
    RunSeconds(200);
    std::vector<long> pauses;
    // The integer division drops the few frames that a load itself takes and leaves whole seconds.
    for (std::size_t i = 1; i < failures.size(); ++i) pauses.push_back((failures[i] - failures[i - 1]) / 20);
    // The pause doubles from 2 up to 64 seconds and stays there. These seven add up to 190, which
    // fits into the 200 that are run.
    EXPECT_THAT(pauses, testing::ElementsAre(2, 4, 8, 16, 32, 64, 64));
}

}  // namespace
}  // namespace brisquel
