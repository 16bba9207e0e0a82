/*
 * Checks what the analytics, A/B test and review services do with game events and remote
 * configuration, mostly through the list of sent events. A new remote configuration is followed by
 * a restart, which lets the services choose their environment again. The log file is also read
 * directly, to check its size and its line boundaries.
 */
#include "engine/io/files.h"
#include "platform/ab_test_service.h"
#include "platform/analytics_service.h"
#include "platform/review_service.h"
#include "sdk/desktop/event_log.h"
#include "services/hybrid_stage_types.h"
#include "services/player_service.h"
#include "support/game_test.h"

namespace brisquel {
namespace {

using testing::ElementsAre;

class Analytics : public GameTest {};

TEST_F(Analytics, EventsCarryTheirDataInTheirNames) {
    AnalyticsService& analytics = *Service::Analytics();
    // Numbers are padded to at least four digits: 7 becomes 0007, -3 becomes -0003, and 12345
    // stays whole. The seconds of a play time are not padded.
    analytics.SendClearEvent(12345);
    analytics.SendPlayTime(3, 40);
    analytics.SendGimmickCount(7, 2);
    analytics.SendHybridBonusStartEvent(-3);
    analytics.SendRewardType(RewardType::ShortCut);
    // A hybrid reward is sent twice, once in general and once with the number 0001 in its name.
    analytics.SendHybridRewardType(HybridRewardType::SpeedUp);
    analytics.SendHybridRewardType(StartBoostType::StartBoost);
    analytics.SendPlayCountEvent();
    analytics.SendEvent("Score", "points", "12");
    // The value is not a number, so no event is sent and the list ends with Score=12.
    analytics.SendEvent("Score", "points", "many");
    EXPECT_THAT(TakeEvents(), ElementsAre("Clear:12345", "PlayTime0003:40s", "Gimmick0007:0002",
                                          "HybridBonusStart:-0003", "Reward:ShortCut", "HybridReward:SpeedUp",
                                          "HybridReward0001:SpeedUp", "HybridReward:StartBoost",
                                          "HybridReward0001:StartBoost", "InGame_PlayCount_1", "Score=12"));
}

TEST_F(Analytics, TheLogKeepsItsNewestWholeLinesWithinBounds) {
    // 300 names of 4000 characters make 1.2 million in all, before the one short event that has to
    // survive as the newest.
    for (int event = 0; event < 300; ++event) EventLog::Write("ads", std::string(4000, 'x'));
    Service::Analytics()->SendClearEvent(1);

    const std::string log = ReadFile(EventLog::Path()).value();
    EXPECT_LE(log.size(), EventLog::MaxBytes);
    // Old entries must go as whole lines, so the file may not begin in the middle of one.
    EXPECT_THAT(log, testing::StartsWith(R"({"sdk":"ads",)"));
    EXPECT_TRUE(log.ends_with("{\"sdk\":\"analytics\",\"name\":\"Clear:0001\"}\n"));
}

TEST_F(Analytics, TheAppPlatformChoosesTheEnvironmentUnlessItSaysProduction) {
    // Configuration, expected environment and expected events. The app's stg wins over testA.
    // prdCtrl counts as production, so the analytics value testB is taken, and the variant adds
    // Ctrl to its event. The value 0 is reported as it stands but leads to prd, and a broken
    // configuration gives prd for both.
    const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
        {R"({"app": {"masterEnv": "stg"}, "analytics": {"masterEnv": "testA"}})", "stg", {"CustomDimension01=stg"}},
        {R"({"app": {"masterEnv": "prdCtrl"}, "analytics": {"masterEnv": "testB"}, "variant": "a_ctrl"})",
         "testB",
         {"CustomDimension01=prdCtrl", "CustomDimension02=testBCtrl"}},
        {R"({"app": {"masterEnv": "0"}})", "prd", {"CustomDimension01=0"}},
        {R"({"app": [)", "prd", {"CustomDimension01=prd", "CustomDimension02=prd"}},
    };
    for (const auto& [config, env, events] : cases) {
        SetRemoteConfig(config);
        Restart();
        EXPECT_EQ(Service::Player()->MasterEnv(), env);
        EXPECT_EQ(TakeEvents(), events);
    }
    RestartIn("testA");
    EXPECT_TRUE(Service::ABTest()->IsAutoNextStage());
    EXPECT_EQ(TakeEvents("app").back(), "target_master=testA");
}

TEST_F(Analytics, AReviewIsDueOnceForEachAppVersion) {
    SetParam("clear_count_for_review", 2);
    Service::Review()->IncreaseClearCountForReview();
    EXPECT_FALSE(Service::Review()->ShouldShowReview());
    // The second clear reaches the limit of 2 set above.
    Service::Review()->IncreaseClearCountForReview();
    EXPECT_TRUE(Service::Review()->ShouldShowReview());
    // Once switched off, the review stays away although the clears still reach the limit.
    Service::Review()->SetEnabledFirstReview(false);
    EXPECT_FALSE(Service::Review()->ShouldShowReview());

    // An older stored version makes the restart look like an app update. The review is due again
    // without further clears.
    GD::M().Player.PlayerInfo.SetAndSave(&PlayerInfoDTO::OldAppVersion, "0.0.1");
    Restart();
    SetParam("clear_count_for_review", 2);
    EXPECT_TRUE(Service::Review()->ShouldShowReview());
}

}  // namespace
}  // namespace brisquel
