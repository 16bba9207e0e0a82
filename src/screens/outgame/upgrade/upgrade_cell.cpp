/*
 * Turns a card's row and the player's holdings into one of the base cell's looks, and carries out
 * upgrades. IsUnlockBySetInfo picks the look and keeps a pointer to the row for the button
 * handlers, so it must run before a tap and the row must stay alive. Paying by coins and by video
 * both go through Upgrade, which checks and books the change; coins then play an animation first,
 * and both end in CelebrateLevel, which publishes the refresh message.
 */
#include "screens/outgame/upgrade/upgrade_cell.h"

#include "engine/core/broker.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/highlight_mask.h"
#include "engine/ui/image.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/spending_tap.h"
#include "framework/ui_extensions.h"
#include "screens/outgame/common/front_canvas.h"
#include "screens/outgame/common/particle_canvas_manager.h"
#include "screens/outgame/common/reward_video.h"
#include "screens/outgame/common/ui_effects.h"
#include "screens/outgame/shell/home_messages.h"
#include "services/home_service.h"
#include "services/hybrid_player_service.h"

namespace brisquel {
namespace {

constexpr float ShakeSeconds = 0.5f;
constexpr float SecondsBeforeLevelUp = 0.65f;
constexpr float SecondsAfterLevelUp = 0.25f;

}  // namespace

template <class Kind>
void UpgradeCell<Kind>::Initialize(UiRect& coinRoot) {
    UiRect& picture = _thumbnail->Rect();
    _upgradeParticle = ParticleCanvasManager::I()->CreateUpgradeParticle(picture, picture);
    _homingCoinParticle = ParticleCanvasManager::I()->CreateUiHomingParticle(coinRoot, picture);
    ButtonExtension::OnClick(*_selectBtn, *this, [this] { OpenDetails(); });
    SetPurchaseEvent();
    SetRewardEvent();
}

template <class Kind>
void UpgradeCell<Kind>::SetPurchaseEvent() {
    ButtonExtension::OnClick(*_upgradeBtn, *this, SpendingTap([this] { UpgradeForCoins(); }));
}

template <class Kind>
void UpgradeCell<Kind>::SetRewardEvent() {
    ButtonExtension::OnClick(*_rewardBtn, *this, SpendingTap([this] { UpgradeForVideo(); }));
}

template <class Kind>
bool UpgradeCell<Kind>::IsUnlockBySetInfo(const Master& row) {
    _row = &row;
    const auto* owned = CardsOf<Kind>().FindOwned(row.Id);
    _newNotiIcon->SetActive(owned && row.Id == CardsOf<Kind>().UnlockIdForNoti);
    if (owned) {
        SetUnlockInfo(row, *owned);
    } else {
        SetLockInfo(row);
    }
    return owned != nullptr;
}

template <class Kind>
void UpgradeCell<Kind>::SetUnlockInfo(const Master& row, const typename Kind::Owned& owned) {
    const CardService<Kind>& cards = CardsOf<Kind>();
    const bool isSelected = row.Id == cards.CurrentId();
    if (cards.IsMaxLevel(row.Id, owned.Level)) return SetMaxInfo({row.Name, row.IconPath, owned.Level, isSelected});

    const int needCards = cards.GetNextNeedCardCount(row.Id, owned.Level);
    const int needCoins = cards.GetNextNeedCoinCount(row.Id, owned.Level);
    const bool hasCards = owned.CardCount >= needCards;
    const bool hasCoins = Service::HybridPlayer()->Coin() >= needCoins;
    BaseUpgradeCell::SetUnlockInfo(
        {row.Name, row.IconPath, owned.Level, hasCards, owned.CardCount, needCards, hasCoins, needCoins, isSelected});
    // Only raised here: one affordable card is enough, and cards drawn later do not take it back.
    if (hasCards && hasCoins) Service::Home()->IsShowUpgradeNoti = true;
    // Goes after the base call, which hides this button. With 5 of 5 cards and 80 of 100 coins the
    // video is offered; with 3 of 5 cards it is not, since the video replaces only the coins.
    _rewardBtn->GetObject().SetActive(hasCards && !hasCoins);
}

template <class Kind>
void UpgradeCell<Kind>::SetLockInfo(const Master& row) {
    // The card of an item on special offer does not say which item it is.
    const bool isOffer = row.IsSpecialOffer == 1;
    if (IsChara || !isOffer)
        BaseUpgradeCell::SetLockInfo({row.Name, row.IconPath, row.UnlockStage, row.UnlockByUserLevel});
    // Comes last, since the locked look cancels the offer's subscription and hides its mark. An
    // offered character gets both looks, an offered item just this one.
    if (isOffer) SetSpecialOfferEvent();
}

template <class Kind>
void UpgradeCell<Kind>::OpenDetails() const {
    GAM::I()->PlaySE(HybridSeName::CardPop);
    if constexpr (IsChara) {
        KDPopupManager::I()->ShowSelectCharaPopup(*_row);
    } else {
        KDPopupManager::I()->ShowSelectItemPopup(*_row);
    }
}

template <class Kind>
void UpgradeCell<Kind>::UpgradeForCoins() {
    const CardService<Kind>& cards = CardsOf<Kind>();
    // The button also opens the special offer of a locked card, which sounds for itself.
    if (!Upgrade(cards.GetNextNeedCoinCount(_row->Id, cards.Level(_row->Id)))) return;
    GAM::I()->PlaySE(HybridSeName::Tap);
    if (HighlightMask* mask = HighlightMask::Open(); mask && IsChara) mask->Close();
    // By now the coins are paid and the level is raised; the routine only shows it.
    Run(OnUpgrade());
}

template <class Kind>
void UpgradeCell<Kind>::UpgradeForVideo() {
    GAM::I()->PlaySE(HybridSeName::Tap);
    WatchVideoFor(*this, HybridRewardType::Upgrade, [this] {
        // The conditions are checked anew when this callback runs, and the cards are still spent;
        // only the coins are waived.
        if (Upgrade(0)) CelebrateLevel();
    });
}

template <class Kind>
bool UpgradeCell<Kind>::Upgrade(int coins) {
    CardService<Kind>& cards = CardsOf<Kind>();
    const auto* owned = cards.FindOwned(_row->Id);
    if (!owned || cards.IsMaxLevel(_row->Id, owned->Level)) return false;
    const int needCards = cards.GetNextNeedCardCount(_row->Id, owned->Level);
    // The last of the checks, all made before anything changes, so a refusal costs the player
    // nothing.
    if (owned->CardCount < needCards || Service::HybridPlayer()->Coin() < coins) return false;

    // Lives until the return, so cards, coins and level change within one batch. The card cost was
    // read above, before the level it depends on rises.
    const SaveBatch batch;
    cards.UseCards(_row->Id, needCards);
    Service::HybridPlayer()->PayCoin(coins);
    cards.RaiseLevel(_row->Id);
    return true;
}

template <class Kind>
Task UpgradeCell<Kind>::OnUpgrade() {
    // Touches stay covered until the last line. Once the coins arrive, the shake takes 0.5
    // seconds, the level is celebrated 0.65 later, and touch returns 0.25 after that, about 1.4 in
    // all.
    FrontCanvas::I()->SetActiveTouchInvalidCover(true);
    _homingCoinParticle->Play();
    GAM::I()->PlaySE(HybridSeName::Coin);
    co_await WaitSeconds(_homingCoinParticle->TimeReachInTarget());
    co_await Tweens::Shake(*_detailRoot, {.seconds = ShakeSeconds});
    _homingCoinParticle->Stop();
    co_await WaitSeconds(SecondsBeforeLevelUp);
    CelebrateLevel();
    co_await WaitSeconds(SecondsAfterLevelUp);
    FrontCanvas::I()->SetActiveTouchInvalidCover(false);
}

template <class Kind>
void UpgradeCell<Kind>::CelebrateLevel() {
    GAM::I()->PlaySE(HybridSeName::CardLevelUp);
    _upgradeParticle->Play();
    // Published here and not in Upgrade, so that after a coin upgrade the refresh waits for the
    // coins to land.
    Broker::Publish(RefreshType::Upgrade);
}

// The templates are defined in this source file, so other files can link only the kinds named
// here; a new kind needs its own line.
template class UpgradeCell<CharaKind>;
template class UpgradeCell<ItemKind>;

}  // namespace brisquel
