/*
 * Checks the daily missions and the daily coin offers: when new ones are due, what counts towards
 * them and what they pay. The tests create them from tables, move the clock or add progress, and
 * restart the game to see that the state was saved. Creating them anew replaces the day's
 * missions, while offers are reset first.
 */
#include <set>

#include "services/hybrid_player_service.h"
#include "services/mission_service.h"
#include "services/shop_coin_service.h"
#include "support/game_test.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Daily : public GameTest {
protected:
    static MissionService& Missions() { return *Service::Mission(); }
    static ShopCoinService& Offers() { return *Service::ShopCoin(); }
};

TEST_F(Daily, MissionsAndOffersLastUntilTheLocalDateChanges) {
    const auto areDue = [] {
        return std::pair(Missions().IsNecessaryCreateMission(), Offers().IsNecessaryCreateShopCoin());
    };
    EXPECT_EQ(areDue(), std::pair(true, true));
    Missions().CreatePlayerMissions();
    Offers().CreatePlayerShopCoin();

    // One second less than 12 hours is still the same date and the next second is not, so the
    // clock starts at noon.
    AdvanceClock(12h - 1s);
    Restart();
    EXPECT_EQ(areDue(), std::pair(false, false));
    AdvanceClock(1s);
    EXPECT_EQ(areDue(), std::pair(true, true));
    // From midnight this goes back to the last second before the starting day. An earlier date
    // counts as a change too.
    AdvanceClock(-24h - 1s);
    EXPECT_EQ(areDue(), std::pair(true, true));
}

TEST_F(Daily, MissionsCountOnlyTheirOwnProgressAndStartAnew) {
    // The row with the unknown type gives no mission, so three are made from four rows.
    Tables().HybridMission.Assign(
        {{1, "WinRaceCount", 2, 2}, {2, "WinRaceCharacter", 5, 5}, {3, "Unknown"}, {4, "KillEnemyCount", 3, 3}});
    Missions().CreatePlayerMissions();
    // The character is picked when the mission is created, so the test has to ask for it.
    const int characterId = Missions().GetPlayerMissionDtoByMissionType(MissionType::WinRaceCharacter)->CharacterId;
    Missions().AddMissionProgressByCount(MissionType::CollectionCardCount, 99);
    Missions().AddMissionProgressByCharacter(characterId + 1);
    Missions().AddMissionProgressByCount(MissionType::WinRaceCount, 5);
    Missions().AddMissionProgressByCount(MissionType::KillEnemyCount, 3);
    // Two of three missions are done, which makes 2/3. The progress is the share of finished
    // missions, and the 5 wins against a target of 2 add nothing extra.
    EXPECT_FLOAT_EQ(Missions().GetMissionProgress(), 2.0f / 3);
    // A single win with the right character finishes this mission, although its row says 5.
    Missions().AddMissionProgressByCharacter(characterId);
    Service::HybridPlayer()->SetAchievementReceived();

    Restart();
    EXPECT_TRUE(Missions().IsCompleteMission());
    Missions().CreatePlayerMissions();
    EXPECT_EQ(Missions().GetPlayerMissionListCount(), 3);
    EXPECT_EQ(Missions().GetMissionProgress(), 0);
    EXPECT_FALSE(Service::HybridPlayer()->IsAchievementReceived());
    EXPECT_EQ(Missions().GetMissionText(MissionType::WinRaceCharacter, "{Pip}"), "Win a Race at {Pip}");
}

TEST_F(Daily, AShortTableGivesFewerMissionsThatCanStillBeFinished) {
    // Made from the longer table first: if any of these stayed, the progress could not reach 1
    // below.
    Missions().CreatePlayerMissions();
    Tables().HybridMission.Assign({{1, "WinRaceCount", 3, 5}});
    std::set<int> targets;
    // The target is drawn anew each time from 3 to 5, both included, and 30 draws are enough to
    // see all three.
    for (int day = 0; day < 30; ++day) {
        Missions().CreatePlayerMissions();
        targets.insert(Missions().GetPlayerMissionsDto(1)->AchievementCount);
    }
    EXPECT_THAT(targets, ElementsAre(3, 4, 5));
    // The highest possible target, so it finishes the mission whatever the last draw was.
    Missions().AddMissionProgressByCount(MissionType::WinRaceCount, 5);
    Restart();
    EXPECT_EQ(Missions().GetMissionProgress(), 1);
}

TEST_F(Daily, AnOfferPaysOnItsLastVideoAndYesterdaysOffersGoForGood) {
    Offers().CreatePlayerShopCoin();
    // The first offer pays 500 after three videos. Id 4 comes after a gap and is not offered, so
    // two offers are made and watching for it pays 0.
    Tables().ShopCoin.Assign({{1, 3, 500}, {2, 1, 10}, {4, 1, 10}});
    Offers().ResetPlayerShopCoin();
    Offers().CreatePlayerShopCoin();
    // Values in braces are worked out from left to right, so the third call is the third video,
    // the one that pays.
    const std::array coins{Offers().GetCoinByAddWatchCount(1), Offers().GetCoinByAddWatchCount(1),
                           Offers().GetCoinByAddWatchCount(1), Offers().GetCoinByAddWatchCount(4)};
    EXPECT_THAT(coins, ElementsAre(0, 0, 500, 0));

    Restart();
    EXPECT_EQ(Offers().GetPlayerShopCoinListCount(), 2);
    EXPECT_TRUE(Offers().GetPlayerShopCoinDto(1)->IsComplete);
}

}  // namespace
}  // namespace brisquel
