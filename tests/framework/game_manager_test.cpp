/*
 * Checks how the game starts, starts again and saves, on a fixture where the services do not exist
 * yet. Tests either call Start or run the manager's loading steps themselves, then read the
 * services and the logged events. A second Start within a test acts as a relaunch: saved data
 * survives it, while data held only in memory is lost.
 */
#include "engine/core/time.h"
#include "framework/kd_time_util.h"
#include "services/chara_service.h"
#include "services/hybrid_player_service.h"
#include "services/item_service.h"
#include "services/player_service.h"
#include "services/stage_service.h"
#include "support/game_test.h"

namespace brisquel {
namespace {

using testing::ElementsAre;

class GameManager : public UnstartedGameTest {};

TEST_F(GameManager, AFirstStartGivesTheStartersAndTheSpecialOfferOnce) {
    EXPECT_EQ(Service::Player(), nullptr);
    ASSERT_EQ(Start(), StartResult::Ready);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("CustomDimension01=prd", "CustomDimension02=prd", "Chara0001:0001", "Item0001:0001",
                            "Purchase:SpecialOffer", "PurchaseStage:0001", "Chara0007:0001", "SpecialOfferFrom:None"));
    // Using 8 cards makes a repeated offer visible: 42 remain afterwards, and a second grant would
    // raise that number.
    Service::Chara()->UseCharaCard(7, 8);

    ASSERT_EQ(Start(), StartResult::Ready);
    EXPECT_EQ(Service::Chara()->GetPlayerCharaDTO(7)->CardCount, 42);
    EXPECT_EQ(Service::Chara()->GetCurrentPlayerCharaDto()->CharaId, 1);
    EXPECT_EQ(Service::Item()->GetPlayerItemListCount(), 1);
    ASSERT_EQ(GD::M().Player.PlayerNonConsumablePurchase.Count(), 1);
    EXPECT_EQ(GD::M().Player.PlayerNonConsumablePurchase.Value()->CreatedDate, "2024-3-5 12:00:00");
}

TEST_F(GameManager, WaitsTwoSecondsAndThenTenMoreForRemoteConfiguration) {
    auto& manager = Object::Create("GameManager").Add<KDGameManager>();
    manager.SetTimeScale(2);
    manager.Run(manager.InitSetting(nullptr));
    manager.Run(manager.LoadMasterDataAsync(nullptr));
    // The two waits add up to 12 seconds, so at 11.9 there is still no stage service. The scale of
    // 2 asked for above is held back until then, which keeps Time::Scale at 1.
    RunSeconds(11.9f);
    EXPECT_EQ(Service::Stage(), nullptr);
    EXPECT_EQ(Time::Scale(), 1);

    // At 12.2 seconds both waits are over, and the start goes through with the environment prd.
    RunSeconds(0.3f);
    ASSERT_TRUE(manager.IsInitialized());
    EXPECT_EQ(Service::Player()->MasterEnv(), "prd");
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(GameManager, ASecondManagerGoesAndOnlyARebootRenewsTheServices) {
    ASSERT_EQ(Start(), StartResult::Ready);
    const Ref<KDGameManager> first = GM::I();
    // The count marks this instance of the service: a renewed one would start at 0 again.
    Service::Stage()->GameOverCount = 3;
    Scenes::Register("Again", [](Object& root) { root.AddChild("Twin").Add<KDGameManager>(); });
    Scenes::Load("Again");
    RunFrames(2);
    ASSERT_THAT(Scenes::FindAll<KDGameManager>(true), ElementsAre(first.Get()));

    // Loading once more finishes at once and leaves the services as they are; after Reboot the
    // same call builds new ones.
    EXPECT_FALSE(first->Run(first->LoadMasterDataAsync(nullptr)).IsRunning());
    EXPECT_EQ(Service::Stage()->GameOverCount, 3);
    first->Reboot();
    first->Run(first->LoadMasterDataAsync(nullptr));
    RunSeconds(3);
    EXPECT_EQ(Service::Stage()->GameOverCount, 0);
}

TEST_F(GameManager, GoingToTheBackgroundSavesWhatWasOnlyInMemory) {
    ASSERT_EQ(Start(), StartResult::Ready);
    Service::Player()->AddToPlayerItemParamCount(4);
    ASSERT_EQ(Start(), StartResult::Ready);
    EXPECT_EQ(Service::Player()->PlayerLaserParamCount(), 0);

    Service::Player()->AddToPlayerItemParamCount(4);
    // Pausing is what saves here. The same 4 were lost by the restart above and survive this one.
    engine.SetPaused(true);
    ASSERT_EQ(Start(), StartResult::Ready);
    EXPECT_EQ(Service::Player()->PlayerLaserParamCount(), 4);
    EXPECT_EQ(Service::HybridPlayer()->ApplicationPauseAt(), KDTimeUtil::GetNow());
}

}  // namespace
}  // namespace brisquel
