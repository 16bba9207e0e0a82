/*
 * Plays the wardrobe and the reward popups by taps, then reads coins, keys and the worn skin to
 * see that each reward is given once. The wardrobe tests open their screen with SkinBtn, while the
 * popup tests run an offer of the in-game view or create the popup themselves. Parameters, tables
 * and the player's means are set before the screen that uses them opens, and time is run after it
 * so that the popup can take taps.
 */
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/template.h"
#include "engine/ui/paged_scroll_view.h"
#include "framework/kd_resource.h"
#include "screens/normal_mode_test.h"
#include "screens/outgame/rewards/clear_popup.h"
#include "screens/outgame/rewards/skin_popups.h"
#include "screens/race/normal/in_game_view.h"

namespace brisquel {
namespace {

using Wardrobe = NormalModeTest;

TEST_F(Wardrobe, CoinsAndVideosBringTheNextSkinAndOnlyOwnedOnesCanBeWorn) {
    SetParam("get_skin_coin", 70);
    Player().AddCoin(100);
    Tap("SkinBtn");
    // At a price of 70, the first tap leaves 30 of the 100 coins and the second cannot be paid, so
    // skin 2 is the only one bought.
    for (int purchase = 0; purchase < 2; ++purchase) Tap("PurchaseSkinBtn");
    EXPECT_EQ(Player().PlayerSkinId(), 2);
    EXPECT_EQ(Player().Coin(), 30);
    EXPECT_TRUE(Shows("30"));

    Tap("UnlockSkinBtn");
    EXPECT_EQ(Player().PlayerSkinId(), 3);
    Tap("SkinBtn", 1);
    // Buttons count from 0: index 1 is skin 2, and index 5 is a skin not owned, whose tap must
    // change nothing. The restart shows that both the choice and skin 3 were saved.
    Tap("SkinBtn", 5);
    Restart();
    EXPECT_EQ(Player().PlayerSkinId(), 2);
    EXPECT_TRUE(Service::Skin()->IsPlayerUnlock(3));
}

TEST_F(Wardrobe, AVideoThatDoesNotPlayLeavesTimeRunning) {
    Tap("SkinBtn");
    // The wardrobe stays open for all three outcomes, so a time scale left at 0 by one would also
    // stop the next.
    for (const VideoOutcome outcome : {VideoOutcome::Close, VideoOutcome::Fail, VideoOutcome::None}) {
        SetVideos(outcome);
        Tap("UnlockSkinBtn");
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Player().PlayerSkinId(), 1);
    }
}

TEST_F(Wardrobe, OpensOnThePageOfTheWornSkinAndOffersNothingToWhoHasAll) {
    const auto skins = Service::Skin()->GetSkinTypeList(SkinType::Normal);
    for (const SkinDTO* skin : skins) Service::Skin()->CreatePlayerSkin(skin->Id);
    Player().SetPlayerSkinId(skins[7]->Id);
    Tap("SkinBtn");
    EXPECT_EQ(Scenes::FindFirst<PagedScrollView>()->Page().Value(), 1);
    EXPECT_TRUE(Buttons("UnlockSkinBtn").empty() && Buttons("PurchaseSkinBtn").empty());
}

class RewardPopups : public NormalModeTest {
protected:
    // Runs the offer as a task of the view in the scene, which must exist, and gives its popup
    // half a second to appear.
    void Offer(Task (InGameView::*offer)()) {
        InGameView& view = *Scenes::FindFirst<InGameView>();
        view.Run((view.*offer)());
        RunSeconds(0.5f);
    }
};

TEST_F(RewardPopups, ThreeRoundsOfKeysOpenEveryBoxOnce) {
    // Eight boxes pay 10 coins each, 80 in all, and the ninth gives a skin.
    Tables().BoxCoin.Assign(std::vector<BoxCoinDTO>(8, {.Coin = 10}));
    Player().SetKey(3);
    Offer(&InGameView::ShowSelectBoxPopup);
    for (std::size_t box = 0; box < 9; ++box) {
        // Three keys open three boxes. At boxes 3 and 6 none is left, so the tap pays nothing
        // until RetryKeyBtn brings the next round.
        if (box == 3 || box == 6) {
            const int coins = Player().Coin();
            Tap("BoxBtn", box);
            EXPECT_EQ(Player().Coin(), coins);
            Tap("RetryKeyBtn");
        }
        for (int tap = 0; tap < 2; ++tap) Tap("BoxBtn", box);
    }
    EXPECT_EQ(Player().Coin(), 80);
    EXPECT_NE(Player().PlayerSkinId(), 1);
    EXPECT_EQ(Player().Key(), 0);
    EXPECT_TRUE(Buttons("RetryKeyBtn").empty());
}

TEST_F(RewardPopups, TooFewBoxesStillLeaveAWayOut) {
    Tables().BoxCoin.Assign({});
    Player().SetKey(3);
    Offer(&InGameView::ShowSelectBoxPopup);
    Tap("BoxBtn");
    Tap("CloseBtn");
    EXPECT_EQ(KDPopupManager::I()->PopupCount(), 0);
}

TEST_F(RewardPopups, TheItemOfferPlaysItsVideoByItself) {
    // Asked for before the offer, while the item is not yet owned.
    const SkinDTO& item = *Service::Skin()->GetGachaSkin(SkinType::Item);
    Player().AddToPlayerItemParamCount(100);
    Offer(&InGameView::ShowItemPopup);
    RunSeconds(20);
    EXPECT_EQ(Player().PlayerItemId(), item.Id);
    EXPECT_EQ(KDPopupManager::I()->PopupCount(), 0);
}

TEST_F(RewardPopups, ASpecialSkinIsSoldOnceAndItsRenderTargetIsReleased) {
    const SkinDTO& skin = *Service::Skin()->GetGachaSkin(SkinType::Special);
    // Enough for two purchases, so lack of coins cannot be what stops the second tap.
    Player().AddCoin(2 * skin.Coin);
    int handOvers = 0;
    auto& popup = *KDPopupManager::I()->Create<SpecialSkinPopup>(Popup::SpecialSkinPopup);
    popup.Init(skin, [&](const SkinDTO&) { ++handOvers; });
    // A weak pointer does not keep the render target alive, so it expires once the popup's side
    // lets go of it.
    const std::weak_ptr target = popup.GetObject().GetInChildren<Camera>()->target;
    RunSeconds(0.5f);
    for (int tap = 0; tap < 2; ++tap) QueueTap("GetCoinBtn");
    RunSeconds(4);
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(Player().Coin(), skin.Coin);
    EXPECT_TRUE(target.expired());
}

TEST_F(RewardPopups, TheClearPopupPaysItsMultipliedCoinsOnce) {
    // The 10 coins times 7 make the 70 expected below; a second payment would show as more.
    SetParam("clear_bonus_rate", 1);
    SetParam("clear_get_bonus_coin_mult", 7);
    Tap("StartBtn");
    Instantiate<ClearPopup>(KDResource::Path(ClearPopup::TemplatePath), {.parent = &KDPopupManager::I()->GetObject()})
        ->Init({.Coin = 10});
    RunSeconds(0.5f);
    Tap("RewardBtn");
    for (int tap = 0; tap < 2; ++tap) QueueTap("NextBtn");
    RunSeconds(1);
    EXPECT_EQ(Player().Coin(), 70);
    EXPECT_EQ(Scenes::FindFirst<ClearPopup>(), nullptr);
}

}  // namespace
}  // namespace brisquel
