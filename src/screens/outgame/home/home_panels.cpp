/*
 * Draws the pieces of the Home tab from the player's current state and handles their taps. Each
 * Refresh reads the services again, so a change is made in a service first and then shown by a
 * redraw. A speed purchase or video reward asks for that redraw by publishing the Home refresh,
 * flagged to come without the slide. The card buttons go to the Upgrade tab and leave a flag that
 * tells which card was tapped.
 */
#include "screens/outgame/home/home_panels.h"

#include <fmt/format.h>

#include "data/database/player_dao.h"
#include "engine/core/broker.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "framework/service.h"
#include "screens/outgame/common/hybrid_display.h"
#include "screens/outgame/common/reward_video.h"
#include "screens/outgame/shell/home_messages.h"
#include "services/chara_service.h"
#include "services/exp_service.h"
#include "services/garden_service.h"
#include "services/home_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/item_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

/// The icon path of what the next garden level unlocks, a character before an item; null when it unlocks nothing.
const std::string* FindNextUnlock(int gardenLevel) {
    if (const CharacterDTO* chara = Service::Chara()->GetNextLevelUnlockCharaDto(gardenLevel)) return &chara->IconPath;
    const ItemDTO* item = Service::Item()->GetNextLevelUnlockItemDto(gardenLevel);
    return item ? &item->IconPath : nullptr;
}

// The flag must be up before the message goes out: HomeScreenPresenter takes it during its refresh
// and then puts the blocks in place at once.
void RedrawHomeInPlace() {
    Service::Home()->IsNotAnimation = true;
    Broker::Publish(RefreshType::Home);
}

// The member pointer picks which flag of HomeService to raise, one for each card. It is raised
// before the switch so that it is there when the tab opens.
void OpenUpgradeTab(bool HomeService::*reason) {
    // Before the tabs can be switched, the reason would stay set and mislead a later visit.
    if (!Service::HybridPlayer()->HasInitHomeScreen) return;
    Service::Home()->*reason = true;
    Broker::Publish(MainScreenType::Upgrade);
}

}  // namespace

void HomeUpperPanel::Init() {
    _normalPanel->SetActive(!ExpService::IsEnabled());
    _stageDesc->GetObject().SetActive(ExpService::IsEnabled());
    Refresh();
}

void HomeUpperPanel::Refresh() {
    const HybridPlayerService& player = *Service::HybridPlayer();
    const std::string stageName = fmt::format("Stage {}", player.CurrentStageNum());
    // With the player-level system on, the rest belongs to the hidden normal panel and is left as
    // it is.
    if (ExpService::IsEnabled()) return _stageDesc->SetText(stageName);

    const bool isBonus = Service::HybridStage()->CurrentStageType() == HybridStageType::Bonus;
    _nameText->SetText(isBonus ? "Bonus Stage" : stageName);
    _progressBar->SetFillAmount(HybridDisplay::Progress(
        player.CurrentGardenUseStoneCount(), Service::Garden()->GetGardenDto(player.GardenLevel()).UnlockStone));
    ShowNextUnlock(player.GardenLevel());
    // Lights one icon for each shield from the first on: 2 shields light icons 0 and 1, and more
    // shields than icons light them all.
    for (int i = 0; i < std::ssize(_shieldIconList); ++i) _shieldIconList[i]->SetActive(i < player.ShieldCount());
}

void HomeUpperPanel::ShowNextUnlock(int gardenLevel) {
    const std::string* iconPath = FindNextUnlock(gardenLevel);
    _treasureHeaderObj->SetActive(!iconPath);
    _cardHeaderObj->SetActive(iconPath);
    _cardBgEffectTrn->SetActive(iconPath);
    if (!iconPath) return;
    _charaThumb->SetSprite(Sprite::Find(HybridDisplay::MaskedCardArt(*iconPath)));
    SetCardBgEffectSeq();
}

void HomeUpperPanel::SetCardBgEffectSeq() {
    constexpr float SmallScale = 1.1f;
    constexpr float LargeScale = 1.2f;
    constexpr float SwellSeconds = 0.7f;
    _cardBgEffectTrn->SetLocalScale(SmallScale);
    // Refresh comes back here, and without this an earlier endless loop would go on driving the
    // same scale.
    _cardBgEffectSeq.Kill();
    _cardBgEffectSeq = Tweens::Scale(*_cardBgEffectTrn, LargeScale, SwellSeconds)
                           .SetEase(Ease::Linear)
                           .SetLoops(LoopForever, LoopType::Yoyo);
}

void SpeedPanel::Refresh() {
    if (!Service::HybridParam()->IsOn("is_show_home_bottom_btn")) return;
    // The old handler holds the old price, and at the top level no other takes its place.
    _upgradeEvent.Cancel();

    const HybridPlayerService& player = *Service::HybridPlayer();
    const int level = player.SpeedLevel();
    const int cost = player.GetNextSpeedCost(level);
    const bool isMax = player.IsMaxSpeed(level);
    // Exactly enough coins will do: at a cost of 100, a player with 100 is offered the purchase
    // and one with 99 the video.
    const bool canPay = player.Coin() >= cost;
    _speedUpBtn->SetInteractable(!isMax);
    _levelText->SetText(isMax ? "Level Max" : fmt::format("Level {}", level));
    _coinIcon->SetActive(!isMax && canPay);
    _rewardIcon->SetActive(!isMax && !canPay);

    if (isMax) {
        _costText->SetText("Max");
    } else if (canPay) {
        _costText->SetText(std::to_string(cost));
        _upgradeEvent = _speedUpBtn->Clicked().Subscribe(*this, [this, cost] {
            if (_tapGate.Pass()) Buy(cost);
        });
    } else {
        _costText->SetText("FREE");
        _upgradeEvent = _speedUpBtn->Clicked().Subscribe(*this, [this] {
            if (_tapGate.Pass()) WatchVideo();
        });
    }
}

void SpeedPanel::Buy(int cost) {
    // Lives to the end of the function, so the payment, the new level and the redraw all fall
    // within its scope.
    const SaveBatch batch;
    // The level follows only a payment that went through, while the redraw comes either way.
    if (Service::HybridPlayer()->PayCoin(cost)) Service::HybridPlayer()->PlusSpeedLevel();
    RedrawHomeInPlace();
}

void SpeedPanel::WatchVideo() {
    WatchVideoFor(*this, HybridRewardType::SpeedUp, [] {
        Service::HybridPlayer()->PlusSpeedLevel();
        RedrawHomeInPlace();
    });
}

void CharaItemBtnPanel::Init() {
    Refresh();
    const bool showsCards = Service::HybridParam()->IsOn("is_show_home_card");
    // Subscribes here and not in Refresh, where every redraw would add another handler to the same
    // button.
    if (showsCards) SetEvents();
    _charaBtn->GetObject().SetActive(showsCards);
    _itemBtn->GetObject().SetActive(showsCards);
}

void CharaItemBtnPanel::Refresh() {
    _charaCard.ShowChosenChara();
    _itemCard.ShowChosenItem();
}

void CharaItemBtnPanel::SetEvents() {
    _charaBtn->Clicked().Subscribe(*this, [] { OpenUpgradeTab(&HomeService::IsOpenUpgradeFromCharaCard); });
    _itemBtn->Clicked().Subscribe(*this, [] { OpenUpgradeTab(&HomeService::IsOpenUpgradeFromItemCard); });
}

Task LoadMatchingPanel::ShowAnimation() {
    constexpr float FadeSeconds = 0.3f;
    constexpr float HoldSeconds = 0.2f;
    // Made clear before it is switched on, or it could flash at its old alpha.
    _canvasGroup->SetAlpha(0);
    GetObject().SetActive(true);
    co_await Tweens::Fade(*_canvasGroup, 1, FadeSeconds).SetEase(Ease::Linear);
    co_await WaitSeconds(HoldSeconds);
}

}  // namespace brisquel
