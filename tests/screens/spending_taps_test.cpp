/*
 * Checks that a button which spends something or asks for a video acts once when tapped twice in
 * quick succession. Each row of a table joins a button to a function that brings it on screen and
 * to a counter of what it has done. One test is registered for each row before the tests run; its
 * body opens the screen, reads the counter, taps twice and reads it again. Where a button spends
 * coins or cards, the opener provides for two purchases, so that the second tap could succeed.
 */
#include "data/db_model.h"
#include "engine/core/broker.h"
#include "framework/kd_resource.h"
#include "screens/normal_mode.h"
#include "screens/normal_mode_test.h"
#include "screens/outgame/rewards/clear_popup.h"
#include "screens/outgame/rewards/skin_popups.h"
#include "screens/outgame/shell/home_messages.h"
#include "screens/race/normal/in_game_view.h"
#include "services/chara_service.h"
#include "services/hybrid_player_service.h"
#include "services/mission_service.h"

namespace brisquel {
namespace {

/// Every button that spends coins or cards, or asks for a rewarded video, in the normal mode's scene "InGame" to begin
/// with. Videos fail at once, so that nothing but the rule stands in the way of a second request.
class SpendingTaps : public NormalModeTest {
public:
    // Each brings its button on screen.
    static void Wardrobe(SpendingTaps& test) {
        // Twice the price, so that a second purchase could be paid.
        Service::Player()->AddCoin(2 * NormalMode::SkinPrice());
        test.Tap("SkinBtn");
    }
    // Nothing to open, as the button is on screen when the scene starts.
    static void Overlay(SpendingTaps&) {}
    static void Won(SpendingTaps& test) { test.Finish(InGameState::Win); }
    static void Lost(SpendingTaps& test) { test.Finish(InGameState::Lose); }
    static void SkinOffer(SpendingTaps& test) {
        Service::Player()->AddToPlayerNormalSkinParamCount(100);
        test.Offer(&InGameView::ShowNormalSkinPopup);
    }
    static void SpecialSkin(SpendingTaps& test) {
        const SkinDTO& skin = *Service::Skin()->GetGachaSkin(SkinType::Special);
        Service::Player()->AddCoin(2 * skin.Coin);
        auto& popup = *KDPopupManager::I()->Create<SpecialSkinPopup>(Popup::SpecialSkinPopup);
        // The sale is counted in the fixture, where SpecialSkinsSold reads it.
        popup.Init(skin, [&test](const SkinDTO&) { ++test._specialSkinsSold; });
        test.RunSeconds(0.5f);
    }
    static void KeysRunOut(SpendingTaps& test) {
        Service::Player()->SetKey(3);
        test.Offer(&InGameView::ShowSelectBoxPopup);
        // Three boxes use up the three keys, which brings up RetryKeyBtn.
        for (std::size_t box = 0; box < 3; ++box) test.Tap("BoxBtn", box);
    }
    static void ClearPopupUp(SpendingTaps& test) {
        // The overlay at the start has a RewardBtn too, so the race is started before the popup
        // with a button of that name is put up.
        test.Tap("StartBtn");
        Instantiate<ClearPopup>(KDResource::Path(ClearPopup::TemplatePath),
                                {.parent = &KDPopupManager::I()->GetObject()})
            ->Init({.Coin = 10});
        test.RunSeconds(0.5f);
    }
    static void SpeedForCoins(SpendingTaps& test) {
        const HybridPlayerService& player = *Service::HybridPlayer();
        // Pays for exactly two steps, from speed level 1 and from level 2.
        test.OpenSpeedPanel(player.GetNextSpeedCost(1) + player.GetNextSpeedCost(2));
    }
    // Without coins the same SpeedUpBtn asks for a video instead, hence two rows for one button.
    static void SpeedForVideo(SpendingTaps& test) { test.OpenSpeedPanel(0); }
    static void UpgradeForCoins(SpendingTaps& test) {
        GiveUpgrades(true);
        test.OpenHome(MainScreenType::Upgrade);
    }
    static void UpgradeForVideo(SpendingTaps& test) {
        GiveUpgrades(false);
        test.OpenHome(MainScreenType::Upgrade);
    }
    static void Shop(SpendingTaps& test) { test.OpenHome(MainScreenType::Shop); }
    static void MissionsDone(SpendingTaps& test) {
        // One mission alone, for winning with a certain character. Which one is not known here, so
        // progress is added for each owned character.
        Tables().HybridMission.Assign({{.Id = 1, .MissionType = "WinRaceCharacter"}});
        test.OpenHome(MainScreenType::Mission);
        for (const PlayerCharaDTO& owned : Service::Chara()->AllOwned())
            Service::Mission()->AddMissionProgressByCharacter(owned.CharaId);
        // The mission tab was opened before the progress was made, so it has to be told to
        // refresh.
        Broker::Publish(RefreshType::Mission);
        test.RunSeconds(0.5f);
    }
    static void HybridStartPanel(SpendingTaps& test) { test.OpenHybridRace(); }
    static void HybridWon(SpendingTaps& test) {
        test.OpenHybridRace();
        test.Tap("StartBtn");
        // The race gets time to start before its result is published, and the result panel gets
        // time to come up afterwards.
        test.RunSeconds(3);
        Broker::Publish(HybridResultType::Clear);
        test.RunSeconds(4);
    }

    // Each goes up by one each time its button acts.
    static int Videos(SpendingTaps& test) {
        // Events that were taken are gone at the next call, so the count is added to a running
        // total. Without it, the readings before and after the taps could not be compared.
        test._videos += static_cast<int>(std::ranges::count(test.TakeEvents(), "Ads:Reward"));
        return test._videos;
    }
    static int NormalSkins(SpendingTaps&) { return GD::M().Player.PlayerSkin.Count(); }
    static int SpecialSkinsSold(SpendingTaps& test) { return test._specialSkinsSold; }
    static int SpeedLevel(SpendingTaps&) { return Service::HybridPlayer()->SpeedLevel(); }
    // Reads character 1, the one that GiveUpgrades provides for.
    static int CharaLevel(SpendingTaps&) { return Service::Chara()->Level(1); }

protected:
    void SetUp() override {
        NormalModeTest::SetUp();
        SetVideos(VideoOutcome::Fail);
    }

    void Offer(Task (InGameView::*offer)()) {
        InGameView& view = *Scenes::FindFirst<InGameView>();
        view.Run((view.*offer)());
        RunSeconds(0.5f);
    }

    void OpenHome(MainScreenType tab) {
        // The scene needs time to come up before the tab is published, or no screen would be there
        // to hear the message.
        LoadHybridScene(GlobalSceneName::Home, 10);
        RunSeconds(0.5f);
        Broker::Publish(tab);
        RunSeconds(0.5f);
    }

    void OpenSpeedPanel(int coins) {
        SetHybridParam("is_show_home_bottom_btn", 1);
        HybridPlayerService& player = *Service::HybridPlayer();
        // Emptying the purse first makes the balance exactly the coins given, so that 0 really
        // leads to the video.
        player.PayCoin(player.Coin());
        player.AddCoin(coins);
        OpenHome(MainScreenType::Home);
    }

    void OpenHybridRace() {
        LoadHybridScene(GlobalSceneName::HybridInGame, 4);
        RunSeconds(0.5f);
    }

    /// The cards of the first character's next two levels, and their coins too if asked for.
    static void GiveUpgrades(bool withCoins) {
        CharaService& charas = *Service::Chara();
        HybridPlayerService& player = *Service::HybridPlayer();
        // Coins left from before would offer the purchase where the video is wanted.
        player.PayCoin(player.Coin());
        // Both levels are worked out before the loop. From level 1, it gives the cards for the
        // step to 2 and for the step to 3.
        for (const int level : {charas.Level(1), charas.Level(1) + 1}) {
            charas.AddCards(1, charas.GetNextNeedCardCount(1, level));
            if (withCoins) player.AddCoin(charas.GetNextNeedCoinCount(1, level));
        }
    }

    int _videos = 0;
    int _specialSkinsSold = 0;
};

// One case: how to reach a button and how to tell that it acted. The functions are plain pointers
// to static members, so they get the running test as an argument.
struct SpendingButton {
    /// The test's name.
    const char* name;
    // The name that taps look for. Several rows share one, such as RewardBtn, and differ in the
    // screen that is open.
    const char* button;
    void (*open)(SpendingTaps&);
    int (*acts)(SpendingTaps&);
};

using T = SpendingTaps;

// The counter has to match what the button does in that state: a purchase is seen in skins, sales
// or levels, and a video in the ads events.
const SpendingButton Table[] = {
    {"WardrobePurchase", "PurchaseSkinBtn", T::Wardrobe, T::NormalSkins},
    {"WardrobeVideo", "UnlockSkinBtn", T::Wardrobe, T::Videos},
    {"BoostedStart", "RewardBtn", T::Overlay, T::Videos},
    {"ClearPanelRoulette", "RewardBtn", T::Won, T::Videos},
    {"GameOverCoins", "AddCoinBtn", T::Lost, T::Videos},
    {"GameOverSkip", "SkipLevelBtn", T::Lost, T::Videos},
    {"SkinOffer", "GetBtn", T::SkinOffer, T::Videos},
    {"SpecialSkin", "GetCoinBtn", T::SpecialSkin, T::SpecialSkinsSold},
    {"MoreKeys", "RetryKeyBtn", T::KeysRunOut, T::Videos},
    {"ClearPopupMultiplier", "RewardBtn", T::ClearPopupUp, T::Videos},
    {"SpeedUpForCoins", "SpeedUpBtn", T::SpeedForCoins, T::SpeedLevel},
    {"SpeedUpForVideo", "SpeedUpBtn", T::SpeedForVideo, T::Videos},
    {"UpgradeForCoins", "UpgradeBtn", T::UpgradeForCoins, T::CharaLevel},
    {"UpgradeForVideo", "RewardBtn", T::UpgradeForVideo, T::Videos},
    {"ShopCardPack", "GetPackBtn", T::Shop, T::Videos},
    {"ShopCoinOffer", "CoinOfferBtn", T::Shop, T::Videos},
    {"DoubledMissionPrize", "RewardBtn", T::MissionsDone, T::Videos},
    {"StartBoost", "RewardBtn", T::HybridStartPanel, T::Videos},
    {"ResultRoulette", "BonusBtn", T::HybridWon, T::Videos},
};

/// Two taps a tenth of a second apart: the button acts once.
class SpendingTap : public SpendingTaps {
public:
    explicit SpendingTap(const SpendingButton& row) : _row(row) {}

    void TestBody() override {
        _row.open(*this);
        // Stops here if the opener failed, since taps on a button that is not there would prove
        // nothing.
        ASSERT_FALSE(Buttons(_row.button).empty());
        // Read after opening, so that whatever the opener set off is not put down to the taps.
        const int before = _row.acts(*this);
        QueueTap(_row.button);
        RunSeconds(0.1f);
        // The first tap may already have taken the button away. Then there is nothing left to tap,
        // and the count below still has to be one higher.
        if (!Buttons(_row.button).empty()) QueueTap(_row.button);
        RunSeconds(0.2f);
        // A button that never acts fails as well as one that acts twice.
        EXPECT_EQ(_row.acts(*this), before + 1);
    }

private:
    // A copy, so the test does not depend on where the row came from.
    SpendingButton _row;
};

// One test a row, each in a game of its own.
const bool IsRegistered = [] {
    // Runs while the globals are set up, before main can start the tests. Table stands above
    // because the globals of a file are set up in their order.
    for (const SpendingButton& row : Table) {
        // The factory returns the fixture's type and not SpendingTap, because googletest reads the
        // suite's fixture from it and wants the same one throughout a suite. The row is captured
        // by value, as the factory is called later, when the loop is over.
        testing::RegisterTest("SpendingTaps", row.name, nullptr, nullptr, __FILE__, __LINE__,
                              [row]() -> SpendingTaps* { return new SpendingTap(row); });
    }
    return true;
}();

}  // namespace
}  // namespace brisquel
