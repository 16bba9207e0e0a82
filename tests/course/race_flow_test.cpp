/*
 * Follows a race from the layout of its lanes to its published result, in the normal and in the
 * hybrid mode. RaceFlowTest listens to the broker and turns what it hears into words in one list,
 * so that a test can check both what was announced and in what order. Normal races are built by
 * StartRace and hybrid ones by StartHybridRace, which uses the parameters and opponent records the
 * test has set up before. The race state changes at once but the result is published later, so
 * tests run on for a while before they compare messages.
 */
#include "course/gimmicks/base_gimmick.h"
#include "course/goals/break_garden_goal_gimmick.h"
#include "course/goals/victory_stand_goal_gimmick.h"
#include "course/hybrid_npc_record.h"
#include "course/lanes.h"
#include "course/rides/base_after_gimmick.h"
#include "data/master/field.h"
#include "data/master/gimmick.h"
#include "data/master/hybrid_lose_npc.h"
#include "data/master/hybrid_npc.h"
#include "data/master/normal_stage_content.h"
#include "engine/core/broker.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/service.h"
#include "platform/ab_test_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/stage_service.h"
#include "support/race_test.h"

namespace brisquel {
namespace {

using enum CharacterStateType;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

TEST(LanesTest, PositionsAndOwners) {
    const auto xs = [](const std::vector<Lane>& lanes) {
        std::vector<float> positions;
        for (const Lane& lane : lanes) positions.push_back(lane.x);
        return positions;
    };
    EXPECT_THAT(xs(Lanes::Normal(std::array{0})), ElementsAre(0));
    // Four lanes divide the width from -7 to 7 into three steps of 14 / 3 = 4.67, which puts the
    // second at -2.33.
    EXPECT_THAT(xs(Lanes::Normal(std::array{0, 1, 2, 3})), Pointwise(FloatNear(0.01f), {-7.0f, -2.33f, 2.33f, 7.0f}));
    EXPECT_THAT(xs(Lanes::Hybrid(std::array{0, 1}, HybridStageType::Normal)), ElementsAre(-4, 4));
    EXPECT_THAT(xs(Lanes::Hybrid(std::array{0, 1, 2}, HybridStageType::Live)), ElementsAre(-6, 0, 6));
    // In a time attack the racers share the middle lane instead of standing side by side.
    EXPECT_THAT(xs(Lanes::Hybrid(std::array{0, 1}, HybridStageType::TimeAttack)), ElementsAre(0, 0));
    const std::vector<Lane> lanes = Lanes::Normal(std::array{3, 0, 0});
    // An owner is a racer's index and not its id. The first id 0 gets owner 0 wherever it stands,
    // and the rest are numbered from 1 in list order, so {3, 0, 0} gives 1, 0, 2.
    EXPECT_THAT((std::array{lanes[0].ownerId, lanes[1].ownerId, lanes[2].ownerId}), ElementsAre(1, 0, 2));
}

/// Keeps what the race publishes.
class RaceFlowTest : public RaceTest {
protected:
    // The three kinds of message go into the same list, which keeps their order relative to each
    // other. The callbacks capture this, so they must not be called after the fixture is gone.
    RaceFlowTest() {
        Broker::Subscribe<std::string>(listener, [this](const std::string& text) { messages.push_back(text); });
        Broker::Subscribe<HybridResultType>(listener, [this](HybridResultType result) {
            messages.emplace_back(result == HybridResultType::Clear ? "HybridClear" : "HybridLose");
        });
        Broker::Subscribe<InGameEventType>(listener, [this](InGameEventType event) {
            messages.emplace_back(event == InGameEventType::PassGimmick ? "PassGimmick" : "ReachGoal");
        });
    }

    /// Two bridges, and no finale.
    void StartHybridRace(const HybridStageDTO& stage) {
        // With both tables empty, the course falls back on its defaults. The two equal content
        // rows below give it two fields, and goal gimmick id 0 stands for no finale.
        Tables().Field.Assign({});
        Tables().Gimmick.Assign({});
        NormalStageContentDTO row;
        row.StageId = stage.ContentId;
        Tables().NormalStageContent.Assign({row, row});
        SetHybridParam("first_stage_goal_gimmick_id", 0);
        Service::ABTest()->SetForceHybrid();
        // The mode and the stage info are settled before the rig is loaded. Characters are then
        // created ahead of the stage, and Go comes last, when both racers and course exist.
        Service::HybridStage()->InitStageInfo(stage);
        LoadRig();
        CharacterManager::I()->HybridCreateCharacters(stage.NpcIdList);
        if (stage.StageType == "Bonus") {
            StageManager::I()->CreateHybridBonusStage(stage);
        } else {
            StageManager::I()->CreateHybridStage(stage);
        }
        Go();
    }

    Owner listener;
    std::vector<std::string> messages;
    // A rate of 1 takes the base value over unchanged, so this opponent moves and gathers on equal
    // terms. Its research range spans 0.5 to 0.9 of its snow limit.
    const HybridNpcDTO evenMatch{.Id = 1,
                                 .ResearchMinSnowCountRate = 0.5f,
                                 .ResearchMaxSnowCountRate = 0.9f,
                                 .LimitSnowCountRate = 1,
                                 .MoveSpeedRate = 1,
                                 .RotateSpeedRate = 1,
                                 .SnowIncreaseDistanceRate = 1,
                                 .SnowReductionDistance = 0.5f,
                                 .ChangeDirectionSpeed = 3,
                                 .NextGimmickMoveLimit = 9};
};

TEST_F(RaceFlowTest, EachFieldBeginsWhereTheRideBeforeItEnds) {
    StartRace({"0,1", {{.gimmick = "Stair", .ride = "Gondora"}}});
    const auto& fields = StageManager::I()->FieldList();
    const BaseGimmick& stairs = *Racer(1).CurrentGimmick;
    const BaseAfterGimmick& gondola = *stairs.AfterGimmick();
    // Racer 1's lane lies at x 7, and the stairs begin 2 units before the end of the first field.
    const Vec3 stairsEnd(7, stairs.Height(), fields[0]->Depth() - 2 + stairs.Depth());
    EXPECT_THAT(gondola.GetObject().Position(), IsNear(stairsEnd));
    // The -7 takes the lane's offset out again, since a field is centred on the course and not on
    // the lane that leads to it. The gondola's own height and depth are added to the end of the
    // stairs.
    EXPECT_THAT(fields[1]->GetObject().Position(), IsNear(stairsEnd + Vec3(-7, gondola.Height(), gondola.Depth())));
}

TEST_F(RaceFlowTest, AFlaggedFieldFliesAFlagInEachLaneThatOnlyItsOwnRacerTakesDown) {
    for (const auto& [env, showsCoins] : {std::pair{"prd", false}, {"testD", true}}) {
        SCOPED_TRACE(env);
        RestartIn(env);
        // With so long a distance to roll for its snow, the opponent does not finish its gimmick,
        // and its flag is still up when the player's comes down.
        Tables().Npc.Assign({{.Id = 1, .LimitSnowCount = 20, .SnowIncreaseDistance = 1000}});
        StartRace({"0,1", {{.row = {.IsShowAdsFlag = 1}}, {}}});
        const auto& gimmicks = StageManager::I()->GimmickList();
        const auto flies = [&](int index) {
            const bool isShown = gimmicks[index]->GetObject().Find("Flag")->IsActiveInHierarchy();
            // What is visible must agree with what the gimmick says of itself, at each look and
            // for each lane.
            EXPECT_EQ(isShown, gimmicks[index]->IsAdsFlag()) << index;
            return isShown;
        };
        // The list runs field by field: the first two gimmicks belong to the flagged field and the
        // other two to the plain one.
        EXPECT_THAT((std::array{flies(0), flies(1), flies(2), flies(3)}), ElementsAre(true, true, false, false));

        PlaceAtStart(Racer(), 100);
        HoldStick({0, 1});
        ASSERT_TRUE(RunUntil([] { return Racer().FieldLevel.Value() == 1; })) << Describe();
        EXPECT_THAT((std::array{flies(0), flies(1)}), ElementsAre(false, true));
        EXPECT_EQ(Body().Find("CoinEffect") != nullptr, showsCoins);
    }
}

TEST_F(RaceFlowTest, TheResultIsPublishedLateAndAStartIsReportedOncePerOrder) {
    StartRace();
    InGameManager::I()->SetCurrentStageOrder({.Id = 3});
    // Throws away what starting the race has already reported, so that the count below covers only
    // the two attempts.
    TakeEvents();
    for (int attempt = 0; attempt < 2; ++attempt) InGameManager::I()->SetInGameState(InGameState::Playing);
    EXPECT_EQ(TakeEvents().size(), 1u);
    InGameManager::I()->SetInGameState(InGameState::Lose);
    // 1.9 and then 0.2 seconds enclose the delay of about 2 seconds between losing and the
    // message.
    RunSeconds(1.9f);
    EXPECT_THAT(messages, ElementsAre());
    RunSeconds(0.2f);
    EXPECT_THAT(messages, ElementsAre("GameOver"));
}

TEST_F(RaceFlowTest, TheKickedBallsSnowDecidesTheRate) {
    SetParam("normal_goal_rate_interval", 0.5f);
    SetParam("normal_goal_consume_count", 2);
    // The run-up adds three.
    for (const auto& [snow, rate] : {std::pair(0, 3.5f), std::pair(20, 5.5f)}) {
        StartRace({.finale = "Normal"});
        ASSERT_TRUE(PlayUntil([] { return Race() == InGameState::GoalGimmick; }));
        // Set only when the goal phase has begun, so that the snow gathered on the way does not
        // matter.
        Racer().SetSnowCount(snow);
        ASSERT_TRUE(RunUntil(IsOver));
        EXPECT_EQ(Service::Stage()->BonusRate, rate);
    }
    RunSeconds(1.1f);
    // Two races were won but there is one message: the second race started before the result of
    // the first was due, and that result is never published.
    EXPECT_THAT(messages, ElementsAre("Clear"));
}

TEST_F(RaceFlowTest, ABallBreaksItsShareOfTheGardenUnlessTheShieldHolds) {
    struct Case {
        int snow, limit;
        bool isShielded;
        float brokenShare;
    };
    // No snow is gained on the way to the garden, so the amount set below is the amount that hits
    // it. The shield rate of 1 leaves nothing to chance.
    SetHybridParam("goal_snow_increase_count", 0);
    SetHybridParam("goal_snow_use_time_per_level", 0.5f);
    SetHybridParam("goal_reward_max_snow_level_diff", 10);
    SetHybridParam("goal_defence_shield_rate", 1);
    // The expected share follows the gap between snow and limit, for which 10 is set above. Gaps
    // of 30 - 20 = 10 and 10 - 5 = 5 break everything, a gap of 20 about 0.55, and a shield that
    // holds lets nothing break.
    for (const Case& kick :
         {Case{20, 30, false, 1}, Case{10, 30, false, 0.55f}, Case{20, 30, true, 0}, Case{5, 10, false, 1}}) {
        // A minimum stage of 0 brings this race under the shield, while 1 keeps it out.
        SetHybridParam("goal_defence_shield_min_stage", kick.isShielded ? 0 : 1);
        StartRace({.finale = "BreakGarden"});
        ASSERT_TRUE(PlayUntil([] { return Race() == InGameState::GoalGimmick; }));
        Racer().SetSnowCount(kick.snow);
        Racer().LimitSnowCount = kick.limit;
        ASSERT_TRUE(RunUntil(IsOver));
        const auto pieces = static_cast<float>(Scenes::FindFirst<GardenObject>()->MaxModelCount());
        // Live rigid bodies stand for the pieces that have come loose, so their number over the
        // garden's full count is the broken share.
        EXPECT_NEAR(static_cast<float>(Rigidbody::AllLive().size()) / pieces, kick.brokenShare, 0.1f);
    }
}

TEST_F(RaceFlowTest, AnOpponentPutOnThePodiumFromARideStaysThere) {
    StartRace({"2,0,1,1", {{.ride = "LowerLift"}}, "VictoryStand"});
    PlaceAtStart(Racer(1), 100);
    ASSERT_TRUE(RunUntil([] { return State(1) == LowerLift; }));
    // The opponent must be in the middle of its ride when the player's state change ends the race.
    RunSeconds(1);
    Racer().SetState(GoalVictoryStand);
    EXPECT_EQ(Race(), InGameState::GoalGimmick);
    // Long enough for the ride to have run its course. If it still moved the racer, the body would
    // no longer be at its podium place.
    RunSeconds(5);
    const auto& podium = static_cast<VictoryStandGoalGimmick&>(*StageManager::I()->GoalGimmick());
    EXPECT_EQ(Race(), InGameState::Win);
    EXPECT_THAT(Body(1).Position(), IsNear(podium.SecondPosTrn().Position()));
    EXPECT_THAT(Body(2).Position(), IsNear(podium.ThirdPosTrn().Position()));
    // The podium takes two opponents, so the last one is left as it was.
    EXPECT_EQ(State(3), Normal);
}

TEST_F(RaceFlowTest, AHybridRaceTellsOfItsProgressAndMayKeepOpponentsFromFinishing) {
    Tables().HybridNpc.Assign({evenMatch});
    StartHybridRace({.StageType = "Normal", .NpcIdList = "0,1", .ContentId = 1, .IsEnableNpcGoal = 0});
    // The player stands still all this time. The opponent gets to the last field and completes its
    // gimmick there, but the race must not end.
    RunSeconds(90);
    EXPECT_EQ(Racer(1).FieldLevel.Value(), 1);
    EXPECT_TRUE(Racer(1).CurrentGimmick->IsComplete());
    ASSERT_TRUE(PlayUntil(IsOver));
    RunSeconds(3);
    // The two passes are the player's own. The opponent has completed both of its gimmicks by now
    // and added nothing to the list.
    EXPECT_THAT(messages, ElementsAre("PassGimmick", "PassGimmick", "ReachGoal", "Clear", "HybridClear"));

    messages.clear();
    StartHybridRace({.StageType = "Normal", .NpcIdList = "0,1", .ContentId = 1, .IsEnableNpcGoal = 1});
    // This time the opponent may finish, so the idle player loses within the same 90 seconds.
    ASSERT_TRUE(RunUntil(IsOver, 90));
    RunSeconds(3);
    EXPECT_THAT(messages, ElementsAre("GameOver", "HybridLose"));
}

TEST_F(RaceFlowTest, TheHybridPlayerRacesOnItsUpgradesAndItsStartBoost) {
    // Both normal values are far too low on purpose: a racer that still used them would miss the
    // upgraded numbers below.
    SetParam("move_speed", 1);
    SetParam("limit_snow_count", 1);
    SetHybridParam("boost_snow_max_up_count", 2.9f);
    StartHybridRace({.StageType = "TimeAttack", .NpcIdList = "0", .ContentId = 1});
    const HybridPlayerParam upgraded = Service::HybridPlayer()->GetPlayerParam();
    Service::HybridStage()->StartBoostType = StartBoostType::MaxSnowCountUp;
    // The boost is chosen first and then applied by this call. Its 2.9 is cut to a whole 2 on top
    // of the upgraded limit.
    CharacterManager::I()->GetPlayerPresenter()->CheckStartBoost();
    EXPECT_EQ(Racer().LimitSnowCount, upgraded.LimitSnowCount + 2);
    EXPECT_EQ(Racer().GetMovingSpeed("move_speed"), upgraded.MoveSpeed);
}

TEST_F(RaceFlowTest, BonusCoinsCountAndComeBack) {
    SetHybridParam("bonus_ingame_coin_count", 3);
    SetHybridParam("bonus_coin_respawn_interval", 5);
    StartHybridRace({.StageType = "Bonus", .NpcIdList = "0"});
    // A taken coin loses its live collider, so the drop from this number tells how many were
    // collected.
    const std::size_t triggers = Collider::AllLive().size();
    // Four seconds stay below the respawn interval of 5, so no coin has come back to spoil the
    // count.
    EXPECT_FALSE(PlayUntil(IsOver, 4));
    const std::size_t taken = triggers - Collider::AllLive().size();
    EXPECT_GT(taken, 10u);
    EXPECT_EQ(Service::HybridStage()->CurrentCoinCount, taken * 3);

    // Ending the run does not stop the respawn: after 6 more seconds the coins are all there
    // again.
    Racer().SetState(CharacterStateType::Goal);
    RunSeconds(6);
    EXPECT_EQ(Race(), InGameState::Win);
    // All but the hidden snowball's.
    EXPECT_EQ(Collider::AllLive().size(), triggers - 1);
}

TEST_F(RaceFlowTest, AHybridOpponentIsEasedAfterLossesWithinTheLimits) {
    Tables().HybridNpc.Assign({evenMatch});
    // The second row halves most values. Seven losses go past the last row, and it is this last
    // row that applies.
    Tables().HybridLoseNpc.Assign({{1, 1, 1, 1, 1, 1, 1}, {2, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 9}});
    SetHybridParam("min_npc_research_snow_count", 12);
    SetHybridParam("min_npc_limit_snow_count", 0);
    SetHybridParam("min_npc_move_speed", 0);
    SetHybridParam("min_npc_rotate_speed", 8);
    SetHybridParam("max_npc_snow_increase_distance", 2);
    for (int loss = 0; loss < 7; ++loss) Service::HybridPlayer()->AddLoseStreakCount();
    const NpcDTO record =
        MakeHybridNpcRecord(5, {.LimitSnowCount = 41, .MoveSpeed = 9, .RotateSpeed = 14, .SnowIncreaseDistance = 1});
    // The limit is 41 × 0.5 = 20.5, cut to 20. From it the research range would be 10 to 18, but
    // its lower end is raised to the minimum of 12.
    EXPECT_THAT(
        (std::array{record.Id, record.ResearchMinSnowCount, record.ResearchMaxSnowCount, record.LimitSnowCount}),
        ElementsAre(5, 12, 18, 20));
    // Speed is 9 × 0.5 = 4.5 and has no effective minimum. Turning would be 14 × 0.5 = 7 and is
    // raised to 8, while the distance for gaining snow grows past its maximum and is cut to 2.
    EXPECT_THAT(
        (std::array{record.MoveSpeed, record.RotateSpeed, record.SnowIncreaseDistance, record.SnowReductionDistance}),
        ElementsAre(4.5f, 8, 2, 0.5f));
}

}  // namespace
}  // namespace brisquel
