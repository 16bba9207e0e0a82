/*
 * Redraws one upgrade card in place for the state it is in. The locked, upgradable and last-level
 * looks first call SetBasics, which clears most of what another look may have left on, and then
 * switch on their own parts. The special offer look skips SetBasics and is laid over whatever the
 * card shows already.
 */
#include "screens/outgame/upgrade/base_upgrade_cell.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "screens/outgame/common/hybrid_display.h"
#include "screens/outgame/common/special_offer_link.h"

namespace brisquel {
namespace {

constexpr Color LockThumbnailColor{0.9f, 0.9f, 0.9f, 1};
constexpr Color EnoughCoinTextColor{1, 1, 1, 1};
constexpr Color ShortCoinTextColor{1, 0, 0, 1};

}  // namespace

void BaseUpgradeCell::SetLockInfo(const LockCellArguments& card) {
    SetBasics(card.Name, card.IconPath, false, false);
    // SetBasics does not touch this mark, so it may still be on from an earlier look.
    _shortCoinObj->SetActive(false);
    _unlockLevelText->SetText(HybridDisplay::UnlockCondition("Level ", card.UnlockUserLevel, card.UnlockStage));
}

void BaseUpgradeCell::SetUnlockInfo(const UnlockCellArguments& card) {
    SetBasics(card.Name, card.IconPath, true, card.IsSelected);
    _levelText->SetText(std::to_string(card.Level));
    _needCoinText->SetText(std::to_string(card.NeedCoin));
    // Missing cards are dealt with before missing coins: the return leaves the button off and the
    // arrow hidden, as SetBasics set them. With 3 of 10 cards the text reads 3/10.
    if (!card.IsEnoughCard) {
        _shortCardObj->SetActive(true);
        _remainCardText->SetText(fmt::format("{}/{}", card.PossessCardCount, card.NeedCardCount));
        _cardProgressImg->SetFillAmount(HybridDisplay::Progress(card.PossessCardCount, card.NeedCardCount));
        return;
    }
    _upgradeBtn->SetInteractable(card.IsEnoughCoin);
    _arrowIcon->SetActive(card.IsEnoughCoin);
    _shortCoinObj->SetActive(!card.IsEnoughCoin);
    _needCoinText->SetColor(card.IsEnoughCoin ? EnoughCoinTextColor : ShortCoinTextColor);
}

void BaseUpgradeCell::SetMaxInfo(const MaxCellArguments& card) {
    SetBasics(card.Name, card.IconPath, true, card.IsSelected);
    _levelText->SetText(std::to_string(card.Level));
    _shortCoinObj->SetActive(true);
    _needCoinText->SetText("MAX");
    // The text may still be red from a look that was short of coins.
    _needCoinText->SetColor(EnoughCoinTextColor);
}

void BaseUpgradeCell::SetSpecialOfferEvent() {
    _specialOfferObj->SetActive(true);
    // Set here too, because this look can be applied without SetLockInfo before it.
    _lockObj->SetActive(true);
    for (const Ref<Object>& mark : {_lockUpgradeObj, _lockIcon, _arrowIcon}) mark->SetActive(false);
    _upgradeBtn->SetInteractable(true);
    // Cancelling first keeps repeated redraws from stacking up subscriptions, which would open the
    // offer several times on one tap.
    _specialOfferEvent.Cancel();
    _specialOfferEvent =
        _upgradeBtn->Clicked().Subscribe(*this, [] { OpenSpecialOffer(OpenSpecialOfferFromType::UpgradeBtn); });
}

void BaseUpgradeCell::SetName(const std::string& name) {
    _nameText->SetText(name);
}

void BaseUpgradeCell::SetThumbnail(const std::string& iconPath) {
    // The flag is set only once a picture is found, so a missing one is looked for again on the
    // next redraw, while a found one stays even if the path changes.
    const Sprite* picture = _hasSetIcon ? nullptr : Sprite::Find(HybridDisplay::MaskedCardArt(iconPath));
    if (!picture) return;
    _thumbnail->SetSprite(picture);
    _hasSetIcon = true;
}

void BaseUpgradeCell::SetThumbnailColor(bool isUnlocked) {
    _thumbnail->SetColor(isUnlocked ? Color() : LockThumbnailColor);
}

void BaseUpgradeCell::SetBasics(const std::string& name, const std::string& iconPath, bool isOwned, bool isSelected) {
    SetName(name);
    SetThumbnail(iconPath);
    SetThumbnailColor(isOwned);
    _upgradeBtn->SetInteractable(false);
    _rewardBtn->GetObject().SetActive(false);
    // Otherwise a card that was on offer would still open the offer after it is owned.
    _specialOfferEvent.Cancel();

    for (const Ref<Object>& mark : {_lockIcon, _lockObj, _lockUpgradeObj}) mark->SetActive(!isOwned);
    // The short-coin mark is left alone: while cards are short it keeps what it last said about the coins.
    for (const Ref<Object>& mark : {_arrowIcon, _shortCardObj, _specialOfferObj}) mark->SetActive(false);
    for (const Ref<Object>& mark : {_selectedIcon, _selectedFlame}) mark->SetActive(isSelected);
    _levelDescTextObj->SetActive(isOwned);
    _levelText->GetObject().SetActive(isOwned);
}

void PikaIcon::Update() {
    // A full turn takes 360 / 30 = 12 seconds at any frame rate, since the step is scaled by the
    // frame time.
    constexpr float DegreesPerSecond = -30;
    GetObject().Rotate({0, 0, DegreesPerSecond * Time::Delta()});
}

}  // namespace brisquel
