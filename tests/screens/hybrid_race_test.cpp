/*
 * Runs the hybrid race scene from the countdown to the return home and checks what is booked and
 * paid. OpenStage reaches a stage, has the service take it up and loads the scene; StartStage also
 * taps the start button and lets the countdown pass; Finish then sets fixed coins and stones and
 * publishes a result instead of racing for it. Winnings stay in the stage service until the result
 * is settled, which is why tests read Race() before that and Player() after it.
 */
#include <algorithm>

#include "course/character_manager.h"
#include "course/in_game_manager.h"
#include "engine/core/broker.h"
#include "platform/ab_test_service.h"
#include "racer/character_presenter.h"
#include "screens/hybrid_home_test.h"
#include "screens/race/goal_panels/goal_reward_panel.h"
#include "screens/race/hybrid/in_game_panels.h"
#include "screens/race/hybrid/in_game_ranking_manager.h"
#include "screens/race/hybrid/result_roulette.h"
#include "screens/race/hybrid/reward_cell.h"
#include "services/hybrid_stage_service.h"

namespace brisquel {
namespace {

constexpr int LiveStage = 3;
constexpr int NormalStage = 4;
constexpr int TimeAttackStage = 6;
constexpr float CountDownSeconds = 3.3f;
constexpr float ResultSeconds = 4;

class HybridRaceTest : public HybridHomeTest {
protected:
    void SetUp() override {
        HybridHomeTest::SetUp();
        Service::ABTest()->SetForceHybrid();
    }

    static HybridStageService& Race() { return *Service::HybridStage(); }
    static InGameState State() { return InGameManager::I()->CurrentInGameState().Value(); }
    static CharacterModel& Racer() { return CharacterManager::I()->GetPlayerPresenter()->Model(); }

    // On a stage without a start panel the half second already belongs to the countdown. Events so
    // far are dropped, so tests see those that follow.
    void LoadRace() {
        Scenes::Load(GlobalSceneName::HybridInGame);
        RunSeconds(0.5f);
        TakeEvents();
    }

    void OpenStage(int stageNum) {
        ReachStage(stageNum);
        // Comes after the stage number has been raised and before the scene is loaded, so that
        // both speak of the same stage.
        Race().SetStage();
        LoadRace();
    }

    void StartStage(int stageNum) {
        OpenStage(stageNum);
        Tap("StartBtn");
        RunSeconds(CountDownSeconds - 0.5f);
    }

    /// With 37 coins and 10 stones, up to where the result screen takes taps.
    void Finish(HybridResultType result) {
        // Overwrites what the race has collected, so that the amounts paid can be checked exactly.
        Race().CurrentCoinCount = 37;
        Race().CurrentStoneCount = 10;
        Broker::Publish(result);
        RunSeconds(ResultSeconds);
    }

    // With one rate for all three keys the result does not depend on where the roulette's arrow
    // stops.
    void SetAllRates(float rate) {
        for (const char* key : {"roulette_rate_1", "roulette_rate_2", "roulette_rate_3"}) SetHybridParam(key, rate);
    }

    // Empties the event log while counting, so a second call sees just what came after the first.
    int CountEvents(const std::string& name) { return static_cast<int>(std::ranges::count(TakeEvents(), name)); }
};

TEST_F(HybridRaceTest, FirstStageCountsDownWithoutAStartPanel) {
    OpenStage(1);
    EXPECT_TRUE(Buttons("StartBtn").empty());
    for (const char* step : {"3", "2", "1", "GO!!"}) {
        EXPECT_TRUE(Shows(step)) << step;
        EXPECT_EQ(State(), InGameState::Ready);
        // The samples fall at about 0.5, 1.3, 2.1 and 2.9 seconds after loading, one in each step;
        // the last wait ends at 3.7, in the race.
        RunSeconds(0.8f);
    }
    EXPECT_EQ(State(), InGameState::Playing);
    EXPECT_FALSE(Shows("GO!!"));
}

TEST_F(HybridRaceTest, OnlyAWatchedVideoGivesABoost) {
    OpenStage(NormalStage);
    SetVideos(VideoOutcome::Close);
    Tap("RewardBtn");
    EXPECT_EQ(Race().StartBoostType, StartBoostType::None);

    SetVideos(VideoOutcome::Watch);
    Tap("RewardBtn");
    EXPECT_EQ(Race().StartBoostType, StartBoostType::StartSnowUp);
    EXPECT_TRUE(Buttons("StartBtn").empty());
    EXPECT_EQ(Racer().SnowCount.Value(), Racer().LimitSnowCount);

    // Each video on screen is reported, watched to the end or not.
    const std::vector<std::string> shown{"HybridReward:StartSnowUp", "HybridReward0004:StartSnowUp", "StartReward:0004",
                                         "Ads:Reward"};
    // The closed video and the watched one leave the same four events, in the same order.
    std::vector<std::string> twice = shown;
    twice.insert(twice.end(), shown.begin(), shown.end());
    EXPECT_EQ(TakeEvents(), twice);
}

TEST_F(HybridRaceTest, TheClockRunsOnlyDuringTheRaceAndEndsIt) {
    OpenStage(TimeAttackStage);
    Race().LimitTime = 3;
    RunSeconds(5);
    Tap("StartBtn");
    RunSeconds(CountDownSeconds - 0.8f);
    EXPECT_EQ(Race().LimitTime, 3);
    // Covers the last 0.3 seconds of the countdown and the 3 seconds of the limit.
    RunSeconds(3.3f);
    EXPECT_TRUE(Shows("00:00"));
    EXPECT_EQ(State(), InGameState::Lose);
    EXPECT_TRUE(Racer().IsIn(CharacterStateType::TimeUp));

    EXPECT_EQ(InGameTimePanel::GetTimeStr(75), "01:15");
    EXPECT_EQ(InGameTimePanel::GetTimeStr(600), "10:00");
}

TEST_F(HybridRaceTest, ABonusRaceIsWonAtTimeUpAndKeepsTheStage) {
    ReachStage(NormalStage);
    SetHybridParam("bonus_limit_time", 2);
    Race().SetBonusStage();
    LoadRace();
    // No button is tapped: the countdown runs from loading, the race then lasts its 2 seconds, and
    // the rest is time for the result.
    RunSeconds(CountDownSeconds + 3);
    EXPECT_EQ(State(), InGameState::Win);
    EXPECT_EQ(CountEvents("HybridBonusClear:0000"), 1);
    EXPECT_EQ(Player().CurrentStageNum(), NormalStage);
    EXPECT_EQ(Scenes::FindAll<RewardCell>().size(), 2u);
}

TEST_F(HybridRaceTest, RankGoesByTheFarthestPointAndTiesByLane) {
    OpenStage(LiveStage);
    InGameRankingManager& ranking = *InGameRankingManager::I();
    const auto move = [&](int lane, float distance) {
        Object& racer = CharacterManager::I()->GetCharacterPresenter(lane)->GetObject();
        racer.SetPosition(racer.Position() + Axis::Forward * distance);
        // No frame runs between the moves, so the ranking has to be told to look at the positions.
        ranking.CheckCharaPos();
        return ranking.GetPlayerRanking();
    };
    constexpr int PlayerLane = 1;
    // The racers still stand level, so lane 0 goes before the player's lane 1.
    EXPECT_EQ(ranking.GetPlayerRanking(), 2);
    EXPECT_EQ(move(3, 1), 3);
    EXPECT_EQ(move(PlayerLane, 2), 1);
    // The player steps back level with lanes 0 and 2 but keeps first place, as its farthest point
    // is still 2 against 1 in lane 3.
    EXPECT_EQ(move(PlayerLane, -2), 1);
}

TEST_F(HybridRaceTest, TheGoalGaugeGrantsWhatItReaches) {
    struct Case {
        float rate;
        int shields;
        int packs;
        int coins;
    };
    SetHybridParam("goal_reward_coin_count", 100);
    // The rows are totals for a fresh race each, not additions: 0.2 reaches nothing, 0.6 the
    // shield, and 1 the pack and the 100 coins as well.
    for (const Case& expected : {Case{0.2f, 0, 0, 0}, Case{0.6f, 1, 0, 0}, Case{1, 1, 1, 100}}) {
        Race().InitStageInfo({.NpcIdList = "0", .ContentId = 1, .GoalRewardList = "0,2,1"});
        LoadRace();
        GoalRewardPanel& panel = *InGameManager::I()->GoalRewardPanel();
        panel.Init();
        panel.Show();
        panel.SetGoalGage(expected.rate, 0.01f);
        RunSeconds(0.5f);
        EXPECT_EQ(Race().CurrentShieldCount, expected.shields) << expected.rate;
        EXPECT_EQ(Race().CurrentPackCount, expected.packs) << expected.rate;
        EXPECT_EQ(Race().CurrentCoinCount, expected.coins) << expected.rate;
    }
}

TEST_F(HybridRaceTest, AWinIsBookedOnceAndGrantedOnce) {
    StartStage(NormalStage);
    Player().AddLoseStreakCount();
    Race().CurrentShieldCount = 1;
    Finish(HybridResultType::Clear);
    Broker::Publish(HybridResultType::Clear);
    Broker::Publish(HybridResultType::Lose);
    EXPECT_EQ(CountEvents("HybridClear:0004"), 1);
    EXPECT_EQ(Scenes::FindAll<RewardCell>().size(), 4u);
    EXPECT_EQ(Player().Coin(), 0);

    // Three taps for one way out: the coins end at 37 and the stage moves on by one, so the later
    // taps pay nothing.
    QueueTap("NextBtn");
    QueueTap("NextBtn");
    Tap("BonusBtn");
    EXPECT_EQ(Scenes::ActiveName(), GlobalSceneName::Home);
    EXPECT_EQ(Player().CurrentStageNum(), NormalStage + 1);
    EXPECT_EQ(Player().LoseStreakCount(), 0);
    EXPECT_EQ(Player().ShieldCount(), 1);
    EXPECT_EQ(Player().Coin(), 37);
    EXPECT_EQ(Player().CurrentGardenUseStoneCount(), 10);
}

TEST_F(HybridRaceTest, ALossPaysItsCoinsButNoStones) {
    StartStage(NormalStage);
    Finish(HybridResultType::Lose);
    EXPECT_TRUE(Buttons("BonusBtn").empty());
    Tap("LoseNextBtn");
    EXPECT_EQ(Player().CurrentStageNum(), NormalStage);
    EXPECT_EQ(Player().LoseStreakCount(), 1);
    EXPECT_EQ(Player().Coin(), 37);
    // Finish had set 10 stones here as well, and a loss drops them.
    EXPECT_EQ(Player().CurrentGardenUseStoneCount(), 0);
}

TEST_F(HybridRaceTest, TheRouletteMultipliesOnlyAfterAWatchedVideo) {
    SetAllRates(1.5f);
    StartStage(NormalStage);
    Finish(HybridResultType::Clear);
    SetVideos(VideoOutcome::Close);
    Tap("BonusBtn");
    EXPECT_EQ(Player().Coin(), 0);

    SetVideos(VideoOutcome::Watch);
    Tap("BonusBtn");
    // 37 times 1.5 is 55.5, which is paid as 55; the 10 stones become 15.
    EXPECT_TRUE(Shows("55"));
    EXPECT_TRUE(Buttons("NextBtn").empty());
    Tap("LoseNextBtn");
    EXPECT_EQ(Scenes::ActiveName(), GlobalSceneName::Home);
    EXPECT_EQ(Player().Coin(), 55);
    EXPECT_EQ(Player().CurrentGardenUseStoneCount(), 15);
}

TEST_F(HybridRaceTest, ARouletteBorderBelongsToTheSegmentOnItsRight) {
    SetAllRates(2);
    SetHybridParam("roulette_rate_2", 3);
    SetHybridParam("roulette_rate_3", 5);
    SetHybridParam("roulette_arrow_move_time", 0);
    StartStage(NormalStage);
    Finish(HybridResultType::Clear);
    const ResultRoulette& roulette = *Scenes::FindFirst<ResultRoulette>();
    // The rates run 2, 3, 5, 3, 2 from left to right, with borders at -145, -48, 48 and 145: x =
    // -48 already gives 5, and 47 is the last whole number to do so.
    for (const auto& [x, rate] : {std::pair{-146, 2}, {-145, 3}, {-48, 5}, {47, 5}, {48, 3}, {145, 2}})
        EXPECT_EQ(roulette.GetRateByPosX(static_cast<float>(x)), rate) << x;
}

TEST_F(HybridRaceTest, ADamagedShieldCostsTheStonesThatWereShown) {
    Player().SetShieldDamaged();
    StartStage(NormalStage);
    Finish(HybridResultType::Clear);
    EXPECT_TRUE(Shows("10"));
    Tap("NextBtn");
    EXPECT_EQ(Player().CurrentGardenUseStoneCount(), 0);
}

TEST_F(HybridRaceTest, AnEarlyWinIsPaidWithoutTheResultScreen) {
    SetHybridParam("skip_result_stage", 2);
    StartStage(2);
    Finish(HybridResultType::Clear);
    EXPECT_EQ(Scenes::ActiveName(), GlobalSceneName::Home);
    EXPECT_EQ(Player().Coin(), 37);
}

TEST_F(HybridRaceTest, ReturningHomeSkipsOneStageAndPaysNothing) {
    SetHybridParam("is_show_home_return_btn", 1);
    StartStage(NormalStage);
    // Earns some coins first, so that the zero at the end shows them being given up.
    Broker::Publish(InGameEventType::PassGimmick);
    EXPECT_GT(Race().CurrentCoinCount, 0);
    QueueTap("HomeReturnBtn");
    Tap("HomeReturnBtn");
    EXPECT_EQ(Scenes::ActiveName(), GlobalSceneName::Home);
    EXPECT_EQ(Player().CurrentStageNum(), NormalStage + 1);
    EXPECT_EQ(Player().Coin(), 0);
}

TEST_F(HybridRaceTest, NoWayHomeIsLeftOnceTheRaceIsDecided) {
    SetHybridParam("is_show_home_return_btn", 1);
    for (const InGameState decided : {InGameState::GoalGimmick, InGameState::Lose}) {
        StartStage(NormalStage);
        ASSERT_FALSE(Buttons("HomeReturnBtn").empty());
        InGameManager::I()->SetInGameState(decided);
        RunFrames(1);
        EXPECT_TRUE(Buttons("HomeReturnBtn").empty()) << EnumExt::Name(decided);
    }
    // The loop ends in a lost race, which goes on to its result by itself and leaves the stage
    // number alone.
    RunSeconds(ResultSeconds);
    EXPECT_THAT(TakeEvents(), testing::Contains(testing::StartsWith("HybridLose:")));
    EXPECT_EQ(Player().CurrentStageNum(), NormalStage);
}

}  // namespace
}  // namespace brisquel
