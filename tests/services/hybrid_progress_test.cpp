/*
 * Checks how shields, speed, experience, stones, gardens and rankings change, by calling the
 * services directly with small tables of known rows. The tests assign rows and tuning numbers,
 * drive a service, then compare the player's state, the events logged or the rows returned. Where
 * progress must last, Restart comes before the checks, so that they read what was saved and not
 * what was in memory. Restart also loads the tables afresh, so rows assigned before it are gone
 * afterwards.
 */
#include <climits>

#include "services/chara_service.h"
#include "services/exp_service.h"
#include "services/gacha_service.h"
#include "services/garden_service.h"
#include "services/hybrid_in_game_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/mission_service.h"
#include "services/ranking_service.h"
#include "services/shop_coin_service.h"
#include "services/stage_service.h"
#include "support/game_test.h"

namespace brisquel {
namespace {

using testing::ElementsAre;

auto IsBetween(int low, int high) {
    return testing::AllOf(testing::Ge(low), testing::Le(high));
}

class HybridProgress : public GameTest {
protected:
    // Asks for the service on every call, so that no reference from before a Restart is kept.
    static HybridPlayerService& Player() { return *Service::HybridPlayer(); }
};

TEST_F(HybridProgress, ShieldsAndSpeedLevelsKeepToTheirBounds) {
    // The count stops at 3 however much is added, and taking 4 from 3 gives 0, not -1.
    Player().PlusShieldCount(5);
    EXPECT_EQ(Player().ShieldCount(), 3);
    Player().PlusShieldCount(-4);
    EXPECT_EQ(Player().ShieldCount(), 0);

    // A row's cost is the price of reaching its level, so from level 1 the next cost is the 40 of
    // row 2. With no third row, level 2 is the maximum and the next cost is 0.
    Tables().UpgradeSpeed.Assign({{.Level = 1}, {.Level = 2, .Cost = 40}});
    EXPECT_EQ(Player().GetNextSpeedCost(Player().SpeedLevel()), 40);
    Player().PlusSpeedLevel();
    EXPECT_TRUE(Player().IsMaxSpeed(Player().SpeedLevel()));
    EXPECT_EQ(Player().GetNextSpeedCost(Player().SpeedLevel()), 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("Speed:0002"));
}

TEST_F(HybridProgress, ExperienceCanRaiseSeveralLevelsAtOnce) {
    // Until the switch below is set, experience is not counted.
    Service::Exp()->CalculateExp(50);
    EXPECT_EQ(Service::Exp()->TotalExp(), 0);

    // Each row holds what its level takes beyond the one before. 30 and 250 make 280; levels 2 and
    // 3 take 100 each, which leaves 80, short of the 200 for level 4. Two levels at 7 coins each
    // give 14.
    Tables().UserLevel.Assign({{2, 100}, {3, 100}, {4, 200}});
    SetHybridParam("is_user_level_system", 1);
    SetHybridParam("user_level_up_coin", 7);
    Service::Exp()->CalculateExp(30);
    EXPECT_FALSE(Service::Exp()->IsLevelUp);
    Service::Exp()->CalculateExp(250);
    EXPECT_TRUE(Service::Exp()->IsLevelUp);

    Restart();
    EXPECT_EQ(Player().UserLevel(), 3);
    EXPECT_EQ(Player().Coin(), 14);
    EXPECT_EQ(Service::Exp()->CurrentLevelExp(), 80);
    EXPECT_EQ(Service::Exp()->TotalExp(), 280);
    EXPECT_TRUE(Service::Chara()->IsUnlockChara(2));
}

TEST_F(HybridProgress, StonesCompleteStepsAndThenTheGarden) {
    Tables().Garden.Assign({{.Id = 1, .UnlockStone = 100, .Star = 50}, {.Id = 2, .UnlockStone = 1000}});
    Service::Mission()->AddPlayerMission(MissionType::CollectionStoneCount, 1, 0);
    // Even without stones the player comes to child level 2, and the next step needs about 20, a
    // fifth of the garden's 100.
    Service::Garden()->CalculateStone(0);
    EXPECT_EQ(Player().GardenChildLevel(), 2);
    EXPECT_THAT(Player().CurrentGardenNeedStoneCount(), IsBetween(19, 21));

    // At about 20 stones a step, 45 covers two steps, from child level 2 to 4, and the used count
    // keeps the full 45.
    Service::Garden()->CalculateStone(45);
    EXPECT_EQ(Service::Garden()->PrevGardenChildLevel, 2);
    EXPECT_EQ(Player().GardenChildLevel(), 4);
    EXPECT_EQ(Player().CurrentGardenUseStoneCount(), 45);
    EXPECT_THAT(Player().Star(), IsBetween(27, 33));
    EXPECT_FALSE(Service::HybridInGame()->IsAfterGardenLevelUp);

    Service::Garden()->CalculateStone(45);
    EXPECT_TRUE(Service::HybridInGame()->IsAfterGardenLevelUp);
    EXPECT_THAT(TakeEvents(), ElementsAre("GardenLevel:0002", "Chara0002:0001"));
    Restart();
    EXPECT_EQ(std::pair(Player().GardenLevel(), Player().GardenChildLevel()), std::pair(2, 1));
    // What is used and what is still needed add up to the size of the step, whatever was carried
    // over: about 200, a fifth of garden 2's 1000.
    EXPECT_THAT(Player().CurrentGardenUseStoneCount() + Player().CurrentGardenNeedStoneCount(), IsBetween(190, 210));
    EXPECT_EQ(Service::Mission()->GetPlayerMissionsDto(1)->ProgressCount, 90);
}

TEST_F(HybridProgress, GardensRepeatPastTheTable) {
    Tables().Garden.Assign({{.Id = 1, .Name = "a", .UnlockStone = 10}, {.Id = 2, .Name = "b"}, {.Id = 3, .Name = "c"}});
    SetHybridParam("random_garden_stone_count", 77);
    // Past the three rows the gardens start over: (6 - 1) % 3 is 2, the third row, and (4 - 1) % 3
    // is 0, the first. A repeated garden takes its stones from the tuning number, 77, while garden
    // 1 keeps its row's 10.
    EXPECT_EQ(Service::Garden()->GetGardenDto(6).Name, "c");
    EXPECT_EQ(Service::Garden()->GetGardenDto(4).Name, "a");
    EXPECT_EQ(Service::Garden()->GetGardenDto(4).UnlockStone, 77);
    EXPECT_EQ(Service::Garden()->GetGardenDto(1).UnlockStone, 10);
}

TEST_F(HybridProgress, TheRankingSurroundsThePlayer) {
    std::vector<HybridNpcRankingDTO> rivals(100);
    for (int position = 0; HybridNpcRankingDTO & rival : rivals) rival.StarCount = position++;
    Tables().HybridNpcRanking.Assign(rivals);
    Tables().HybridLeague.Assign({{.Id = 3, .MaxParticipantCount = 7, .MaxStarCount = 99},
                                  {.Id = 4, .MaxParticipantCount = 500, .MinStarCount = 100, .MaxStarCount = 299}});

    // Each entry is the player's stars, then the lowest and highest stars shown. League 4 lifts
    // the rivals' 0 to 99 by its minimum, to 100 to 199, and shows 40 from five below the player:
    // 150 gives 145 to 184. Near the bottom the window starts at 100, and from 161 on it is the
    // last 40. League 3 has 7 places, so 50 stars show 0 to 6.
    const std::array<int, 3> starsLowestHighest[] = {{150, 145, 184}, {100, 100, 139}, {103, 100, 139}, {160, 155, 194},
                                                     {161, 160, 199}, {190, 160, 199}, {500, 160, 199}, {50, 0, 6}};
    for (const auto& [stars, lowest, highest] : starsLowestHighest) {
        const std::vector<HybridNpcRankingDTO> ranking = Service::Ranking()->GetRanking(stars);
        EXPECT_EQ(std::pair(ranking.front().StarCount, ranking.back().StarCount), std::pair(lowest, highest)) << stars;
    }
    // No row has the id 1, yet zero stars give it; 500, above both maximums, gives the last
    // league.
    EXPECT_EQ(Service::Ranking()->GetLeagueIdByStarCount(0), 1);
    EXPECT_EQ(Service::Ranking()->GetLeagueIdByStarCount(500), 4);
    EXPECT_EQ(Service::Ranking()->GetStarCountOfLeague(150), 99);
    EXPECT_EQ(Service::Ranking()->GetLeagueDtosDesc().front()->Id, 4);
}

TEST_F(HybridProgress, NoEmptyTableOrWildNumberCrashesOrHangsAService) {
    // Emptying comes first, because the tuning numbers set below are table rows themselves and
    // would be lost with the rest.
    for (MasterTable* table : Tables().Tables()) table->Cache({});
    SetHybridParam("is_user_level_system", 1);
    SetHybridParam("base_coin_count", 1e30f);
    SetHybridParam("max_coin_multiple_rate", 1e30f);
    SetParam("random_stage_queue_count", -1);

    // For these calls it is enough that they return; what they leave behind is read further down.
    Service::Exp()->CalculateExp(INT_MAX);
    Service::Garden()->CalculateStone(INT_MAX);
    Service::Gacha()->PlayGacha();
    Service::Mission()->CreatePlayerMissions();
    Service::ShopCoin()->CreatePlayerShopCoin();
    Service::Stage()->SetStageQueue({});
    Service::HybridStage()->SetStage();
    Service::HybridStage()->SetBonusStage();
    Service::HybridStage()->InitStageInfo({.StageType = "Live", .NpcIdList = "0,9"});
    Service::HybridStage()->SetRewardPerGimmick(1);

    // The product of the two 1e30 numbers does not fit an int, so the coin is expected to stop at
    // its upper limit.
    EXPECT_EQ(Service::HybridStage()->GetGimmickCoin(), INT_MAX);
    EXPECT_EQ(Player().GetPlayerParam().MoveSpeed, 0);
    EXPECT_EQ(Service::Stage()->GetUnlockStageDTOByOrder({}), nullptr);
    EXPECT_EQ(Service::Mission()->GetMissionProgress(), 0);
    EXPECT_THAT(Service::Ranking()->GetRanking(10), testing::IsEmpty());
    EXPECT_THAT(Service::Gacha()->LotteryCharaCountList(), testing::IsEmpty());
}

}  // namespace
}  // namespace brisquel
