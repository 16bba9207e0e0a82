#include "screens/outgame/shop/coin_offers.h"

#include <fmt/format.h>

#include "engine/core/broker.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/resources_data.h"
#include "framework/service.h"
#include "framework/spending_tap.h"
#include "framework/ui_extensions.h"
#include "screens/outgame/common/coin_earning.h"
#include "screens/outgame/common/particle_canvas_manager.h"
#include "screens/outgame/common/reward_video.h"
#include "services/hybrid_player_service.h"
#include "services/shop_coin_service.h"

namespace brisquel {
namespace {

/// The coins that the video completes its offer for, if it does. The app may go to the background while the video
/// plays and come back after midnight, to the next day's offers: the video then counts for the offer it was started
/// for, as that stood, and leaves the new one alone.
int BookVideo(const PlayerShopCoinDTO& watchedFor) {
    const PlayerShopCoinDTO* standing = Service::ShopCoin()->GetPlayerShopCoinDto(watchedFor.Id);
    const bool isRenewed = !standing || standing->CreateAt != watchedFor.CreateAt;
    if (isRenewed && watchedFor.WatchRewardCount + 1 < watchedFor.NeedRewardCount) return 0;
    const SaveBatch batch;
    const int coins = isRenewed ? watchedFor.Coin : Service::ShopCoin()->GetCoinByAddWatchCount(watchedFor.Id);
    if (coins != 0) Service::HybridPlayer()->AddCoin(coins);
    return coins;
}

}  // namespace

std::string CoinPurchaseBtn::TemplatePath() {
    return fmt::format("{}CoinPurchaseBtn", ResourcesData::HybridUIPrefabsPath);
}

void CoinPurchaseBtn::Init(UiRect& coinRoot) {
    _homingCoinParticle = ParticleCanvasManager::I()->CreateUiHomingParticle(_coinIcon->Rect(), coinRoot);
    ButtonExtension::OnClick(*_button, *this, SpendingTap([this] {
        GAM::I()->PlaySE(HybridSeName::Tap);
        const PlayerShopCoinDTO* offer = Service::ShopCoin()->GetPlayerShopCoinDto(_id);
        if (!offer) return;
        WatchVideoFor(*this, HybridRewardType::Coin,
                      [this, watchedFor = *offer] { OnFinishedRewardVideo(watchedFor); });
    }));
}

void CoinPurchaseBtn::Refresh(const PlayerShopCoinDTO& offer) {
    _id = offer.Id;
    _coinIcon->SetSprite(_coinSpriteList[std::clamp(_id, 1, static_cast<int>(_coinSpriteList.size())) - 1]);
    _coinCountText->SetText(std::to_string(offer.Coin));
    _rewardCountText->SetText(fmt::format("{}/{}", offer.WatchRewardCount, offer.NeedRewardCount));
    _button->GetObject().SetActive(!offer.IsComplete);
    SetInteractable(!offer.IsComplete);
    _rewardCountText->GetObject().SetActive(!offer.IsComplete);
    _nextDayTextObj->SetActive(offer.IsComplete);
}

void CoinPurchaseBtn::SetInteractable(bool isInteractable) {
    _button->SetInteractable(isInteractable);
}

void CoinPurchaseBtn::OnFinishedRewardVideo(const PlayerShopCoinDTO& watchedFor) {
    if (BookVideo(watchedFor) == 0) return Broker::Publish(RefreshType::Shop);
    Run(PlayCoinEarnAnimation(_homingCoinParticle, _coinIcon->GetObject(), RefreshType::Shop));
}

void CoinPurchaseListPanel::Init(UiRect& coinRoot) {
    _titleText->SetText(TitleDesc);
    _coinRoot = coinRoot;
    Refresh();
}

void CoinPurchaseListPanel::Refresh() {
    const auto& offers = Service::ShopCoin()->GetPlayerShopCoins();
    while (_coinPurchaseBtns.size() < offers.size()) {
        _coinPurchaseBtns
            .emplace_back(Instantiate<CoinPurchaseBtn>(CoinPurchaseBtn::TemplatePath(), {.parent = _btnRoot.Get()}))
            ->Init(*_coinRoot);
    }
    // A row without an offer is only hidden: its coins may be in flight, and the touch cover waits for them.
    for (std::size_t i = 0; i < _coinPurchaseBtns.size(); ++i) {
        _coinPurchaseBtns[i]->GetObject().SetActive(i < offers.size());
        if (i < offers.size()) _coinPurchaseBtns[i]->Refresh(offers[i]);
    }
}

void CoinPurchaseListPanel::SetBtnsInteractable(bool isInteractable) {
    for (const Ref<CoinPurchaseBtn>& offer : _coinPurchaseBtns) offer->SetInteractable(isInteractable);
}

}  // namespace brisquel
