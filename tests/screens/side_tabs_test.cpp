/*
 * Plays through the upgrade, shop and mission tabs of the hybrid home, and checks that each
 * upgrade, offer and prize is granted once, even when its video starts on one day and ends on the
 * next. A test sets up tables and services first, then opens the tab with a message on the broker,
 * since the tab reads that state as it comes up. Changes made behind an open tab need a refresh
 * message before the next tap.
 */
#include "engine/core/broker.h"
#include "engine/ui/highlight_mask.h"
#include "screens/hybrid_home_test.h"
#include "screens/outgame/common/front_canvas.h"
#include "screens/outgame/shell/home_messages.h"
#include "services/cards_of.h"
#include "services/home_service.h"
#include "services/mission_service.h"
#include "services/shop_coin_service.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;

class SideTabsTest : public HybridHomeTest {
protected:
    void OpenTab(MainScreenType tab) {
        ReachStage(10);
        OpenHome();
        Broker::Publish(tab);
        RunSeconds(0.5f);
    }

    void ReturnNextDay() {
        engine.SetPaused(true);
        // The clock starts at noon, as the mission tab's "12:00" to midnight shows. Thirteen hours
        // on it is one in the morning, with "23:00" left. It moves while the engine is paused, so
        // the new day is met on resuming.
        AdvanceClock(13h);
        engine.SetPaused(false);
    }

    /// A prize of 50, and a day's set of which only the race won with a character is yet to be done.
    void OpenMissionTab() {
        SetHybridParam("mission_coin_count", 50);
        Tables().HybridMission.Assign({{.Id = 1, .MissionType = "WinRaceCount"},
                                       {.Id = 2, .MissionType = "KillEnemyCount"},
                                       {.Id = 3, .MissionType = "WinRaceCharacter"}});
        OpenTab(MainScreenType::Mission);
    }

    static void FinishTheMissions() {
        // Progress goes to every owned character, so the set is completed whichever one the
        // mission asks for.
        for (const PlayerCharaDTO& owned : Service::Chara()->AllOwned())
            Service::Mission()->AddMissionProgressByCharacter(owned.CharaId);
        Broker::Publish(RefreshType::Mission);
    }

    /// The app goes to the background while the video plays, and comes back after midnight.
    void TapAndReturnNextDayDuringTheVideo(std::string_view name) {
        // Queued, so that the frames are counted here and the clock can move while the video is
        // still playing.
        QueueTap(name);
        RunFrames(2);
        ASSERT_NE(Scenes::FindFirst<HouseVideo>(), nullptr);
        ReturnNextDay();
        while (Scenes::FindFirst<HouseVideo>()) RunFrames(1);
        RunSeconds(0.5f);
    }

    void ExpectCoverToLift() {
        EXPECT_TRUE(FrontCanvas::I()->IsCovering());
        RunSeconds(4);
        EXPECT_FALSE(FrontCanvas::I()->IsCovering());
    }

    // Gives character 1 the cards for its next level and returns what that level costs, without
    // paying the coins. Both are read at the present level, so call it again after each upgrade.
    static int GiveCardsForNextLevel() {
        Service::Chara()->AddCards(1, Service::Chara()->GetNextNeedCardCount(1, Service::Chara()->Level(1)));
        return Service::Chara()->GetNextNeedCoinCount(1, Service::Chara()->Level(1));
    }
};

TEST_F(SideTabsTest, ACardUpgradesOnceForItsCoinsAndThenForAVideo) {
    // Empties the purse first, so that the balance is exactly the price and one upgrade leaves 0.
    Player().PayCoin(Player().Coin());
    Player().AddCoin(GiveCardsForNextLevel());
    OpenTab(MainScreenType::Upgrade);
    // Two taps in a row must buy one level only, from 1 to 2.
    QueueTap("UpgradeBtn");
    Tap("UpgradeBtn");
    ExpectCoverToLift();
    EXPECT_EQ(Service::Chara()->Level(1), 2);
    EXPECT_EQ(Player().Coin(), 0);

    GiveCardsForNextLevel();
    Broker::Publish(RefreshType::Upgrade);
    // There are cards now but no coins, so the upgrade is offered for a video. One closed early
    // gives nothing; one watched to the end gives level 3.
    SetVideos(VideoOutcome::Close);
    Tap("RewardBtn");
    EXPECT_EQ(Service::Chara()->Level(1), 2);
    SetVideos(VideoOutcome::Watch);
    Tap("RewardBtn");
    EXPECT_EQ(Service::Chara()->Level(1), 3);
    EXPECT_THAT(TakeEvents(), testing::Contains(testing::HasSubstr("Upgrade")));
}

TEST_F(SideTabsTest, TheUpgradeTutorialNeverShutsInAPlayerWhoCannotPay) {
    // Without cards no upgrade is possible, and a mask that waits for one would never open again.
    Service::Chara()->UseCards(1, Service::Chara()->FindOwned(1)->CardCount);
    Service::Home()->IsOpenUpgradeFromTutorial = true;
    OpenTab(MainScreenType::Upgrade);
    EXPECT_EQ(HighlightMask::Open(), nullptr);
}

TEST_F(SideTabsTest, ACardsDetailsChooseIt) {
    Service::Chara()->Unlock(2);
    OpenTab(MainScreenType::Upgrade);
    // The third card's character isn't unlocked, so its details offer no choice. Index 1 is
    // character 2, unlocked above.
    Tap("CardBtn", 2);
    EXPECT_TRUE(Buttons("SelectBtn").empty());
    Tap("CloseBtn");
    Tap("CardBtn", 1);
    Tap("SelectBtn");
    EXPECT_EQ(Service::Chara()->CurrentId(), 2);
}

TEST_F(SideTabsTest, AnOfferIsThereOnTheFirstVisitPaysAtItsLastVideoAndRenewsAfterMidnight) {
    // Two videos for 70 coins: the first only moves the count to "1/2", the second pays.
    Tables().ShopCoin.Assign({{.Id = 1, .RewardCount = 2, .Coin = 70}});
    OpenTab(MainScreenType::Shop);
    const int coins = Player().Coin();
    Tap("CoinOfferBtn");
    EXPECT_TRUE(Shows("1/2"));
    Tap("CoinOfferBtn");
    ExpectCoverToLift();
    EXPECT_EQ(Player().Coin(), coins + 70);
    EXPECT_TRUE(Buttons("CoinOfferBtn").empty());
    ReturnNextDay();
    EXPECT_TRUE(Shows("0/2"));
}

TEST_F(SideTabsTest, AnOffersLastVideoThatEndsOnTheNextDayPaysItAndLeavesTheNewDaysOffer) {
    Tables().ShopCoin.Assign({{.Id = 1, .RewardCount = 2, .Coin = 70}});
    OpenTab(MainScreenType::Shop);
    const int coins = Player().Coin();
    Tap("CoinOfferBtn");
    // The second video starts on the first day and ends on the next. It pays the old offer, and
    // must not count as a view of the new one.
    TapAndReturnNextDayDuringTheVideo("CoinOfferBtn");
    ExpectCoverToLift();
    EXPECT_EQ(Player().Coin(), coins + 70);
    EXPECT_TRUE(Shows("0/2"));
    EXPECT_EQ(Service::ShopCoin()->GetPlayerShopCoinDto(1)->WatchRewardCount, 0);
}

TEST_F(SideTabsTest, TheShopTutorialsPackStaysFreeAcrossAPause) {
    Service::Home()->IsOpenShopFromTutorial = true;
    OpenTab(MainScreenType::Shop);
    ReturnNextDay();
    // With no video to be had, the pack can only come free, which shows that the pause didn't end
    // the tutorial's gift.
    SetVideos(VideoOutcome::None);
    Tap("GetPackBtn");
    EXPECT_EQ(HighlightMask::Open(), nullptr);
    EXPECT_FALSE(Service::Home()->IsFreeBox);
}

TEST_F(SideTabsTest, TheMissionPrizeIsPaidOnceADay) {
    OpenMissionTab();
    EXPECT_TRUE(Shows("12:00"));
    const int coins = Player().Coin();
    Tap("BonusBtn");
    FinishTheMissions();
    Tap("RewardBtn");
    ExpectCoverToLift();
    Tap("BonusBtn");
    // Of the three taps only the middle one pays, twice 50: the first comes before the set is
    // done, the last after the prize is taken.
    EXPECT_EQ(Player().Coin(), coins + 100);
    ReturnNextDay();
    EXPECT_TRUE(Shows("23:00"));
    EXPECT_FALSE(Player().IsAchievementReceived());
}

TEST_F(SideTabsTest, ADoubledMissionPrizeWhoseVideoEndsOnTheNextDayIsPaidOnceForTheSetItWasStartedFor) {
    OpenMissionTab();
    FinishTheMissions();
    RunFrames(1);
    const int coins = Player().Coin();
    // Empties the events so far, so that the one found below stems from this claim.
    TakeEvents();

    TapAndReturnNextDayDuringTheVideo("RewardBtn");
    ExpectCoverToLift();
    EXPECT_EQ(Player().Coin(), coins + 100);
    EXPECT_EQ(Player().MissionReceiveCount(), 1);
    EXPECT_THAT(TakeEvents(), testing::Contains(testing::HasSubstr("MissionReceive")));
    // The new day's set is not done, and its prize is still to be won.
    EXPECT_FALSE(Service::Mission()->IsCompleteMission());
    EXPECT_FALSE(Player().IsAchievementReceived());
    Tap("BonusBtn");
    EXPECT_EQ(Player().Coin(), coins + 100);
}

}  // namespace
}  // namespace brisquel
