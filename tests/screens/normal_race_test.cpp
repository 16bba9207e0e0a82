/*
 * Plays the normal mode's InGame scene through its races, its win and loss panels and the popups
 * around them. Many tests have Finish decide the race by setting its state, while the analytics
 * test drives it with the autopilot. With a stage pay of 100 coins, the balance tells which
 * payment was made: 150 for a bonus rate of 1.5, 500 for a roulette stop at 5. Taps are queued in
 * a row where a panel must answer to the first one alone.
 */
#include "autopilot/autopilot.h"
#include "course/character_manager.h"
#include "engine/core/broker.h"
#include "engine/render/camera.h"
#include "racer/character_presenter.h"
#include "screens/normal_mode_test.h"
#include "screens/outgame/status/status_panels.h"
#include "screens/race/normal/bonus_roulette.h"

namespace brisquel {
namespace {

using testing::ElementsAre, testing::IsSupersetOf, testing::StartsWith;

class NormalRace : public NormalModeTest {
protected:
    /// Puts the shipped first stages back.
    void StartAsANewPlayer() {
        // Restarting undoes what Open has set up. Open is not called again here, as it would empty
        // StageOrder once more.
        Restart();
        Service::Ad()->InitSdk([] {});
        Reload();
        TakeEvents();
    }

    /// The wallet shows the coins of its last showing, which the panels and the scene load give it.
    static std::string WalletText() {
        return Scenes::FindFirst<WalletPanel>()->GetObject().GetInChildren<Text>()->GetText();
    }

    /// Runs until the race is decided and its panel is up. The stick is let go on the field of that level.
    void RunRace(int restingLevel = -1) {
        const CharacterModel& player = CharacterManager::I()->GetPlayerPresenter()->Model();
        Autopilot pilot;
        // The frame limit ends a race that never gets decided. NextBtn must not be on screen at
        // the start, or nothing would be played.
        for (int frame = 0; frame < 20000 && Buttons("NextBtn").empty(); ++frame) {
            // An empty vector lets the stick go: RunRace(1) passes one gimmick in stage 2, rests
            // on level 1 and loses.
            const Vec2 direction = player.FieldLevel.Value() == restingLevel ? Vec2() : pilot.Steer();
            Input::Push({.type = InputEvent::Type::Stick, .direction = direction});
            RunFrames(1);
        }
        RunSeconds(1);
    }
};

TEST_F(NormalRace, AnalyticsHearsOfAWinAndALossInOrder) {
    StartAsANewPlayer();
    Tap("StartBtn");
    RunRace();
    EXPECT_EQ(Scenes::Active().Find("StageProgress")->Find("Fill")->Get<Graphic>()->FillAmount(), 1);
    Tap("RewardBtn");
    Tap("NextBtn");
    Tap("StartBtn");
    RunRace(1);
    Tap("AddCoinBtn");
    // ElementsAre fixes both number and order. PlayTime carries a measured value, so just its
    // beginning is compared.
    EXPECT_THAT(TakeEvents(), ElementsAre("Start:0001", "Gimmick0001:0001", "Gimmick0001:0002", "Gimmick0001:0003",
                                          "Gimmick0001:0004", "Gimmick0001:0005", StartsWith("PlayTime0001:"),
                                          "Clear:0001", "Reward:ClearRoulette", "Ads:Reward", "Start:0002",
                                          "Gimmick0002:0001", "Lose:0002", "Reward:LoseCoin", "Ads:Reward"));
}

TEST_F(NormalRace, AWinIsBookedAndPaidOnce) {
    Service::Stage()->BonusRate = 1.5f;
    Finish(InGameState::Win);
    // Repeats what Finish has already brought about; the stage must go to 2, not on to 3.
    Broker::Publish(std::string(GlobalEventName::Clear));
    EXPECT_EQ(Player().CurrentStageNum(), 2);
    EXPECT_TRUE(Shows("$150 is enough"));

    // The first tap decides: 100 times 1.5 gives 150, and the absence of a Reward event shows that
    // the video was not taken as well.
    for (const char* name : {"NextBtn", "NextBtn", "RewardBtn"}) QueueTap(name);
    RunSeconds(10);
    EXPECT_EQ(Player().Coin(), 150);
    EXPECT_TRUE(Shows("Level 2"));
    EXPECT_THAT(TakeEvents(), ElementsAre("Start:0001", StartsWith("PlayTime0001:"), "Clear:0001"));
}

TEST_F(NormalRace, TheClearPanelsRectangleGoesWithItHoweverTheSceneIsLeft) {
    for (const bool isFinished : {true, false}) {
        Finish(InGameState::Win);
        Broker::Publish(std::string(GlobalEventName::Clear));
        EXPECT_TRUE(Shows("Collect them all!"));
        if (isFinished) {
            Tap("NextBtn");
        } else {
            Scenes::Load(GlobalSceneName::Home);
        }
        RunSeconds(2);
        EXPECT_FALSE(Shows("Collect them all!")) << isFinished;
    }
}

TEST_F(NormalRace, TheRouletteSwingsLeftFirstAndStopsAtTheTap) {
    // One full swing takes 2 seconds: from 5 in the middle out to 2 at 0.5, back through 5 at 1
    // and to 2 on the other side at 1.5, so 2.15 repeats 0.15.
    const std::pair<float, int> stops[] = {{0.02f, 5}, {0.15f, 3}, {0.5f, 2}, {1, 5}, {1.5f, 2}, {2.15f, 3}};
    for (const auto& [seconds, multiplier] : stops) {
        Reload();
        // Set directly, as Finish would let 2 seconds go by before the swing could be timed.
        InGameManager::I()->SetInGameState(InGameState::Win);
        while (!Scenes::FindFirst<BonusRoulette>()) RunFrames(1);
        RunSeconds(seconds);
        BonusRoulette& roulette = *Scenes::FindFirst<BonusRoulette>();
        EXPECT_EQ(roulette.DetermineBonusRate(), multiplier) << seconds;
        if (seconds == 0.5f) {
            EXPECT_NEAR(roulette.GetObject().Find("Arrow")->LocalEulerAngles().z, 90, 4);
        }
        // Asking for the rate has stopped the arrow, so the same answer comes 0.3 seconds later.
        RunSeconds(0.3f);
        EXPECT_EQ(roulette.DetermineBonusRate(), multiplier) << seconds;
    }
}

TEST_F(NormalRace, TheRouletteVideoPaysInPlaceOfThePlainCoins) {
    for (const bool tapsOn : {false, true}) {
        const int before = Player().Coin();
        Finish(InGameState::Win);
        SetVideos(VideoOutcome::Close);
        Tap("RewardBtn");
        EXPECT_EQ(Player().Coin(), before);

        SetVideos(VideoOutcome::Watch);
        RunSeconds(1);
        Tap("RewardBtn");
        EXPECT_TRUE(Shows("Tap to Next Stage"));
        // The wallet keeps the old balance while the panel waits; leaving the panel brings the new
        // one.
        EXPECT_EQ(WalletText(), std::to_string(before));
        if (tapsOn) Tap("NextBtn");
        RunSeconds(tapsOn ? 0 : 2);
        EXPECT_EQ(Race(), InGameState::Ready);
        EXPECT_EQ(Player().Coin(), before + 500);
        EXPECT_EQ(WalletText(), std::to_string(before + 500));
    }
}

TEST_F(NormalRace, ALossPaysOnceAndOnlyASkipMovesOn) {
    Finish(InGameState::Lose);
    const StageDTO* lost = Service::Stage()->NowStageDTO;
    // Whatever is queued behind the first tap, 100 coins are paid and no level is skipped.
    for (const char* name : {"NextBtn", "NextBtn", "SkipLevelBtn"}) QueueTap(name);
    RunSeconds(10);
    EXPECT_EQ(Player().Coin(), 100);

    Finish(InGameState::Lose);
    Tap("AddCoinBtn");
    // The video adds 300 to the 100 held, three times the plain pay, and the stage stays the same.
    EXPECT_EQ(Player().Coin(), 400);
    EXPECT_EQ(Service::Stage()->NowStageDTO, lost);

    Finish(InGameState::Lose);
    Tap("SkipLevelBtn");
    EXPECT_EQ(Player().Coin(), 500);
    EXPECT_EQ(Player().CurrentStageNum(), 2);
    // Order and further events are left open, but three entries of Lose:0001 need three losses in
    // the log.
    EXPECT_THAT(TakeEvents(), IsSupersetOf({"Lose:0001", "Lose:0001", "Reward:LoseCoin", "Lose:0001",
                                            "Reward:SkipLevel", "Clear:0001"}));
}

TEST_F(NormalRace, SkinsAreOfferedOnMultiplesAndDeclinedOnesArePassedOver) {
    SetParam("random_order_normal_skin_parameter", 2);
    SetParam("show_normal_skin_popup_by_gift_param", 3);
    Reload();
    const auto offered = Service::Skin()->GetAppealOrderSkinList(SkinType::Normal);
    for (const char* answer : {"CloseBtn", "GetBtn"}) {
        for (int win = 1; win <= 3; ++win) {
            Finish(InGameState::Win);
            Tap("NextBtn");
            // Due on the third and the sixth win, the multiples of the 3 set above.
            ASSERT_EQ(KDPopupManager::I()->PopupCount(), win == 3 ? 1 : 0);
        }
        Tap(answer);
        RunSeconds(2);
        ASSERT_EQ(Race(), InGameState::Ready);
        // Declining has raised the count to 1; accepting leaves it there.
        EXPECT_EQ(Player().SkinAppealCount(), 1);
    }
    EXPECT_FALSE(Service::Skin()->IsPlayerUnlock(offered[0]->Id));
    EXPECT_TRUE(Service::Skin()->IsPlayerUnlock(offered[1]->Id));
    EXPECT_EQ(Player().PlayerSkinId(), offered[1]->Id);
}

TEST_F(NormalRace, TheBoostedStartNeedsItsVideo) {
    SetParam("boost_start_snow_count", 20);
    Reload();
    EXPECT_TRUE(Shows("+20 size"));
    SetVideos(VideoOutcome::Close);
    Tap("RewardBtn");
    EXPECT_EQ(Race(), InGameState::Ready);

    SetVideos(VideoOutcome::Watch);
    RunSeconds(1);
    Tap("RewardBtn");
    EXPECT_EQ(Race(), InGameState::Playing);
    EXPECT_EQ(CharacterManager::I()->GetPlayerPresenter()->Model().SnowCount.Value(), 20);
    EXPECT_TRUE(Shows("STAGE1"));
}

TEST_F(NormalRace, AutoNextSkipsThePanelsAndKeepsTheOverlayOnlyWhenAskedFor) {
    RestartIn("testA");
    Open();
    ASSERT_EQ(Race(), InGameState::Ready);
    Service::Stage()->BonusRate = 1.5f;
    for (const InGameState result : {InGameState::Win, InGameState::Lose}) {
        Finish(result);
        EXPECT_EQ(Race(), InGameState::Playing);
        // The win pays 150 and the loss adds nothing, and both go straight into the next race.
        EXPECT_EQ(Player().Coin(), 150);
    }

    Tap("HomeReturnBtn");
    EXPECT_EQ(Race(), InGameState::Ready);
    // Changes what a load does, but not the way back from the skin screen, which still brings the
    // overlay.
    SetParam("show_auto_first_home", 0);
    Tap("SkinBtn");
    Tap("BackBtn");
    EXPECT_EQ(Race(), InGameState::Ready);
    Reload();
    EXPECT_EQ(Race(), InGameState::Playing);
}

TEST_F(NormalRace, TheHomeViewFramesThePlayerInWhicheverLaneTheStagePutsIt) {
    StartAsANewPlayer();
    for (int stage = 1; stage <= 30; ++stage) {
        SCOPED_TRACE(stage);
        // Jumps to the stage by writing the saved number. ResetNowStage then drops the stage
        // already picked, so that Reload takes the new one.
        GD::M().Player.PlayerInfo.SetAndSave(&PlayerInfoDTO::CurrentStageNum, stage);
        Service::Stage()->ResetNowStage();
        Reload();
        ASSERT_EQ(Race(), InGameState::Ready);
        const Object& player = CharacterManager::I()->GetPlayerPresenter()->GetObject();
        // Looks 1 unit above the player's position. Viewport coordinates run from 0 to 1, so 0.5
        // is the middle across.
        const Vec3 seen = Camera::Main()->WorldToViewport(player.Position() + Vec3(0, 1, 0));
        EXPECT_NEAR(seen.x, 0.5f, 0.05f) << "player at x = " << player.Position().x;
        EXPECT_THAT(seen.y, testing::AllOf(testing::Gt(0.2f), testing::Lt(0.5f)));
    }
}

TEST_F(NormalRace, EmptiedTablesLeaveEveryScreenUsable) {
    // Done before the tables are emptied, so that no stage chosen from their rows is carried over.
    Service::Stage()->ResetNowStage();
    for (MasterTable* table : Tables().Tables()) table->Cache({});
    Reload();
    Tap("SkinBtn");
    Tap("BackBtn");
    for (const InGameState result : {InGameState::Win, InGameState::Lose}) {
        Finish(result);
        Tap("NextBtn");
        EXPECT_EQ(Race(), InGameState::Ready);
    }
}

TEST_F(NormalRace, TheConsentPopupBringsBackOnlyAFloatingSettingsButtonThatWasTapped) {
    // Set ahead of the restart, so that the new start already finds itself in this time zone.
    setenv("TZ", "Europe/Berlin", 1);
    StartAsANewPlayer();
    const auto throughTheConsentPopup = [this] {
        Tap("SettingBtn");
        Tap("DataSettingBtn");
        Tap("YesBtn");
        RunSeconds(1);
        return Buttons("SettingBtn").size();
    };
    EXPECT_EQ(throughTheConsentPopup(), 1) << "the overlay's own gear, and nothing over it";
    Tap("StartBtn");
    EXPECT_TRUE(Buttons("SettingBtn").empty());

    // The race has hidden the overlay's gear, so the one button counted below is the floating one.
    KDPopupManager::I()->ShowSetting();
    RunFrames(1);
    EXPECT_EQ(throughTheConsentPopup(), 1) << "the floating button, back for the rest of the race";
}

}  // namespace
}  // namespace brisquel
