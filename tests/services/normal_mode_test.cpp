/*
 * Checks the services behind the normal mode: coins and name, tuning switches, the choice of
 * stages, play time and skin offers. The tests write small tables and numbers, call a service and
 * look at its answer or at the events logged. Random choices are drawn many times and collected in
 * a set, so that a test can name exactly which stages are possible. Saved progress is read through
 * services looked up again after Restart.
 */
#include <climits>
#include <set>

#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "services/stage_service.h"
#include "support/game_test.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class NormalMode : public GameTest {
protected:
    /// Order n plays stage n; there are also two stages that no order names.
    static void MakeStages(int orderCount) {
        std::vector<StageOrderDTO> orders;
        std::vector<StageDTO> stages;
        for (int id = 1; id <= orderCount; ++id) orders.push_back({.Id = id, .StageId = id});
        // The last two ids lie past the orders, which shows whether a draw looks at orders or at
        // all stages.
        for (int id = 1; id <= orderCount + 2; ++id) stages.push_back({.Id = id});
        Tables().StageOrder.Assign(orders);
        Tables().Stage.Assign(stages);
    }

    static std::set<int> StagesDrawnFor(const StageOrderDTO& order) {
        std::set<int> ids;
        // 200 draws make it all but impossible to miss a stage, even among twelve equally likely
        // ones. The order must lead to some stage, since the result is dereferenced.
        for (int draw = 0; draw < 200; ++draw) ids.insert(Service::Stage()->GetUnlockStageDTOByOrder(order)->Id);
        return ids;
    }
};

TEST_F(NormalMode, CoinsNeverGoWrongAndProgressSurvivesARestart) {
    PlayerService& player = *Service::Player();
    EXPECT_EQ(player.PlayerName(), "Player");
    EXPECT_EQ(player.AddCoin(10), 10);
    // A negative amount is refused with 0 and leaves the balance at 10, as the two payments show:
    // 11 fails and 10 succeeds.
    EXPECT_EQ(player.AddCoin(-5), 0);
    EXPECT_FALSE(player.PayCoin(11));
    EXPECT_TRUE(player.PayCoin(10));
    player.AddCoin(INT_MAX);
    // The balance stays at the largest int instead of overflowing.
    EXPECT_EQ(player.AddCoin(1), INT_MAX);
    player.InCreaseCurrentStageNum();
    player.SetPlayerName("");

    Restart();
    EXPECT_EQ(Service::Player()->Coin(), INT_MAX);
    EXPECT_EQ(Service::Player()->CurrentStageNum(), 2);
    // An empty name is a saved value of its own and does not turn back into the default "Player".
    EXPECT_EQ(Service::Player()->PlayerName(), "");
}

TEST_F(NormalMode, ASwitchIsOnOnlyWhenItTruncatesToOne) {
    // The number is cut to an int and compared with 1, so 1.9 is on, while 0.9999 becomes 0 and is
    // off.
    for (const auto& [number, isOn] :
         {std::pair{1.0f, true}, {1.9f, true}, {0.9999f, false}, {2.0f, false}, {-1.0f, false}}) {
        SetParam("switch", number);
        EXPECT_EQ(Service::Param()->IsOn("switch"), isOn) << number;
    }
    // Keys are case-sensitive, and the two parameter tables do not share them.
    EXPECT_EQ(Service::Param()->GetParam("Switch"), 0);
    EXPECT_EQ(Service::HybridParam()->GetParam("switch"), 0);
}

TEST_F(NormalMode, PastTheOrderStagesAreDrawnFromThoseReleasedAndNotRecent) {
    MakeStages(10);
    SetParam("random_release_mix_stage_order", 7);
    SetParam("random_stage_queue_count", 1);
    SetParam("random_order_coin", 12.9f);
    StageService& stages = *Service::Stage();
    EXPECT_THAT(StagesDrawnFor(stages.GetStageOrderDTOByPlayerStageNum(5)), ElementsAre(5));
    // Stage 99 does not exist, so a stage is drawn instead. The orders after 7 are 8, 9 and 10;
    // stages 11 and 12 have no order and stay out.
    EXPECT_THAT(StagesDrawnFor({.Id = 5, .StageId = 99}), ElementsAre(8, 9, 10));

    // Moves the player past the ten orders without playing, so that the service has to make an
    // order up.
    GD::M().Player.PlayerInfo.Value()->CurrentStageNum = 11;
    const StageOrderDTO madeUp = stages.GetStageOrderDTOByPlayerStageNum(11);
    EXPECT_EQ(madeUp.Coin, 12);
    // With a queue count of 1 the last two played, 9 and 10, are held back, and 8 may come again.
    for (const int played : {8, 9, 10}) stages.SetStageQueue({.Id = played});
    EXPECT_THAT(StagesDrawnFor(madeUp), ElementsAre(8));

    // Now just 9 and 10 qualify and both are recent, so the recent ones are allowed after all.
    SetParam("random_release_mix_stage_order", 8);
    EXPECT_THAT(StagesDrawnFor(madeUp), ElementsAre(9, 10));
    // No order comes after 10, so the draw falls back to all twelve stages, the two without an
    // order included.
    SetParam("random_release_mix_stage_order", 10);
    EXPECT_THAT(StagesDrawnFor(madeUp), testing::SizeIs(12));
}

TEST_F(NormalMode, PlayTimeIsReportedInStepsOfTwentySeconds) {
    Service::Stage()->SetStartTime();
    // The times add up from one start: 59 seconds are reported as 40, the last full step, and 60
    // as 60.
    for (const auto more : {59s, 1s}) {
        AdvanceClock(more);
        Service::Stage()->SetPlayTime();
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("PlayTime0001:40s", "PlayTime0001:60s"));
}

TEST_F(NormalMode, SkinOffersSkipThosePassedOverAndThoseOwned) {
    Tables().Skin.Assign({{.Id = 1, .SkinType = 1, .ReleaseOrder = 3},
                          {.Id = 2, .SkinType = 1, .ReleaseOrder = 1},
                          {.Id = 3, .SkinType = 1, .ReleaseOrder = 2},
                          {.Id = 4, .SkinType = 2}});
    SkinService& skins = *Service::Skin();
    EXPECT_EQ(skins.GetGachaSkin(SkinType::Normal)->Id, 2);
    // Passing one over moves the offer on by one in release order, from skin 2 to skin 3.
    Service::Player()->AddSkinAppealCount();
    EXPECT_EQ(skins.GetGachaSkin(SkinType::Normal)->Id, 3);

    // The second 3 is a duplicate: it adds no skin and logs no event.
    for (const int id : {3, 3, 2}) skins.CreatePlayerSkin(id);
    EXPECT_THAT(TakeEvents(), ElementsAre("UnlockSkinCount:1", "UnlockSkinCount:2"));
    EXPECT_EQ(skins.GetGachaSkin(SkinType::Normal)->Id, 1);
    // The count was 1, so the second decrease would take it below zero; the offer has to stay
    // valid.
    for (int times = 0; times < 2; ++times) Service::Player()->DecreaseSkinAppealCount();
    EXPECT_EQ(skins.GetGachaSkin(SkinType::Normal)->Id, 1);

    skins.CreatePlayerSkin(1);
    EXPECT_EQ(skins.GetGachaSkin(SkinType::Normal), nullptr);
    EXPECT_EQ(skins.GetLockSkinGacha()->Id, 4);
    Restart();
    EXPECT_EQ(Service::Skin()->GetPlayerSkinListCount(), 3);
}

}  // namespace
}  // namespace brisquel
