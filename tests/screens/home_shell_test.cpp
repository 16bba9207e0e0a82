/*
 * Checks the Home scene's frame: the tabs with their locks and badges, the speed button, the start
 * button and the matching room behind it. A test sets parameters, tables and service state, then
 * OpenHome loads the scene and empties the event log, so that later counts cover the test's own
 * taps. Where a lock or a badge is to change, the test sets the new values and loads the scene
 * again.
 */
#include "engine/core/broker.h"
#include "screens/hybrid_home_test.h"
#include "screens/outgame/matching/matching_cards.h"
#include "screens/outgame/shell/home_messages.h"
#include "services/home_service.h"
#include "services/hybrid_in_game_service.h"
#include "services/hybrid_stage_service.h"

namespace brisquel {
namespace {

using testing::IsEmpty, testing::SizeIs;

using HomeShell = HybridHomeTest;

TEST_F(HomeShell, ATabOpensAtItsStageAndALockedOneExplainsItself) {
    SetHybridParam("unlock_upgrade_stage", 3);
    SetHybridParam("unlock_shop_stage", 4);
    ReachStage(3);
    OpenHome();

    Tap("ShopTab");
    EXPECT_TRUE(IsOnTab("Home"));
    Tap("ShopTab");
    // Brackets the toast's life, counted from the second tap: still there after 1.5 seconds, gone
    // after 1.8.
    RunSeconds(1.5f);
    EXPECT_TRUE(Shows("Unlock For Stage4")) << "a second tap starts the toast over";
    RunSeconds(0.3f);
    EXPECT_FALSE(Shows("Unlock For Stage4"));
    Tap("LockBtn");
    EXPECT_TRUE(Shows("Coming Soon..."));

    Tap("UpgradeTab");
    Tap("UpgradeTab");
    EXPECT_TRUE(IsOnTab("Upgrade"));
    EXPECT_FALSE(IsShown({"Stage"}));
    // One event for two taps: a tap on the open tab reports nothing, and neither did the taps on
    // locked ones.
    EXPECT_THAT(TakeEvents(), SizeIs(1));

    Broker::Publish(MainScreenType::Shop);
    EXPECT_TRUE(IsOnTab("Shop")) << "a message passes the lock";
}

TEST_F(HomeShell, NoTabIsSwitchedBeforeTheyAreLaidOut) {
    // Loads without OpenHome, whose half second would run past the first frames, in which a switch
    // is ignored.
    Scenes::Load(GlobalSceneName::Home);
    RunFrames(2);
    Broker::Publish(MainScreenType::Upgrade);
    EXPECT_TRUE(IsOnTab("Home"));
    RunFrames(2);
    Broker::Publish(MainScreenType::Upgrade);
    EXPECT_TRUE(IsOnTab("Upgrade"));
}

TEST_F(HomeShell, BadgesGoWhenTheirNewsHasBeenSeen) {
    SetHybridParam("show_shop_noti_min_stage", 8);
    ReachStage(8);
    Service::Home()->IsShowShopNoti = true;
    Service::Home()->IsShowNewCharaNoti = true;
    OpenHome();
    EXPECT_FALSE(IsShown({"ShopTab", "Badge"}));
    EXPECT_TRUE(IsShown({"UpgradeTab", "NewBadge"}));
    Tap("CharaBtn");
    EXPECT_FALSE(IsShown({"UpgradeTab", "NewBadge"}));

    // The minimum of 8 is exclusive: no badge at stage 8, one at stage 9.
    ReachStage(9);
    OpenHome();
    EXPECT_FALSE(IsShown({"UpgradeTab", "NewBadge"}));
    EXPECT_TRUE(IsShown({"ShopTab", "Badge"}));

    SetHybridParam("unlock_shop_stage", 10);
    OpenHome();
    EXPECT_TRUE(IsShown({"ShopTab", "Lock"}));
    EXPECT_FALSE(IsShown({"ShopTab", "Badge"})) << "news wait behind a lock";
    SetHybridParam("unlock_shop_stage", 9);
    OpenHome();
    EXPECT_TRUE(IsShown({"ShopTab", "Badge"}));
}

TEST_F(HomeShell, SpeedIsBoughtForCoinsOrAVideoUpToItsTop) {
    SetHybridParam("is_show_home_bottom_btn", 1);
    Tables().UpgradeSpeed.Assign(
        {{.Id = 1, .Level = 1}, {.Id = 2, .Level = 2, .Cost = 70}, {.Id = 3, .Level = 3, .Cost = 1}});
    // Brings the balance to exactly 70, so level 2 leaves 0 coins and even a price of 1 turns into
    // the video offer.
    Player().AddCoin(70 - Player().Coin());
    OpenHome();
    Tap("SpeedUpBtn");
    EXPECT_EQ(Player().Coin(), 0);
    EXPECT_TRUE(Shows("Level 2") && Shows("FREE"));

    SetVideos(VideoOutcome::Close);
    Tap("SpeedUpBtn");
    EXPECT_EQ(Player().SpeedLevel(), 2);
    SetVideos(VideoOutcome::Watch);
    RunSeconds(2);
    Tap("SpeedUpBtn");
    Tap("SpeedUpBtn");
    EXPECT_EQ(Player().SpeedLevel(), 3);
    EXPECT_TRUE(Shows("Level Max"));
}

TEST_F(HomeShell, AStageIsStartedAndReportedOnce) {
    OpenHome();
    // Emits on the button's own event, so both clicks land with no frame run between them.
    Buttons("StartBtn").front()->Clicked().Emit();
    Buttons("StartBtn").front()->Clicked().Emit();
    EXPECT_THAT(Scenes::FindAll<MatchingNamePanel>(), SizeIs(1));
    EXPECT_THAT(TakeEvents(), SizeIs(1));

    // Loading the scene again does not make the same stage's start news: it was reported above.
    OpenHome();
    Tap("StartBtn");
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Service::HybridInGame()->IsAfterGardenLevelUp = true;
    OpenHome();
    EXPECT_TRUE(Shows("Bonus Stage"));
    Tap("StartBtn");
    EXPECT_EQ(Service::HybridStage()->CurrentStageType(), HybridStageType::Bonus);
    EXPECT_FALSE(Service::HybridInGame()->IsAfterGardenLevelUp);
    EXPECT_THAT(TakeEvents(), SizeIs(1));
}

TEST_F(HomeShell, TheMatchingRoomFillsByStageType) {
    // The number of lanes gives the people, but not always the cards: six lanes read 6/6 and still
    // show four. The wait is 2 or 3 seconds in the smaller rooms and 4 to 4.6 in the fuller ones.
    const struct {
        const char* type;
        const char* lanes;
        const char* name;
        const char* people;
        int cards;
        float minSeconds;
        float maxSeconds;
    } rooms[] = {{"Live", "1,0,2,3", "Live Race", "4/4", 4, 4, 4.6f},
                 {"Boss", "0,1", "Boss Race", "2/2", 2, 3, 3},
                 {"TimeAttack", "0", "Time Attack", "1/1", 1, 2, 2},
                 {"Normal", "0", "Brisquel", "1/1", 1, 3, 3},
                 {"Normal", "0,1,1,1,1,1", "Brisquel", "6/6", 4, 4, 4.6f}};
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.lanes);
        Tables().HybridStage.Assign({{.Id = 1, .StageType = room.type, .NpcIdList = room.lanes, .ContentId = 1}});
        OpenHome();
        // Queued, so that the tap falls within the frames that RunUntilShown counts.
        QueueTap("StartBtn");
        const float seconds = RunUntilShown("Matched!!");
        EXPECT_GE(seconds, room.minSeconds);
        EXPECT_LE(seconds, room.maxSeconds + 0.15f);
        EXPECT_TRUE(Shows(room.name) && Shows(room.people));
        EXPECT_THAT(Scenes::FindAll<MatchingNamePanel>(), SizeIs(room.cards));
    }
}

TEST_F(HomeShell, EmptiedTablesLeaveItUsable) {
    Tables().HybridStage.Assign({});
    Tables().HybridRandomStage.Assign({});
    Tables().HybridNpcRanking.Assign({});
    Tables().HybridLeague.Assign({});
    Tables().Character.Assign({});
    Tables().Item.Assign({});
    Tables().Garden.Assign({});
    OpenHome();
    // With no stage, opponent or league row to read, the start must still get as far as a match
    // within RunUntilShown's ten seconds.
    Tap("StartBtn");
    RunUntilShown("Matched!!");
}

}  // namespace

}  // namespace brisquel
