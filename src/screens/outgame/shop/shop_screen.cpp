/*
 * Drives the Shop tab and its tutorial of the free pack. A RefreshType::Shop message or a return
 * to the foreground reaches the presenter, which renews the coin offers if they need it and then
 * lets the view redraw its panels. IsOpenShopFromTutorial in the home service asks for the
 * tutorial, _tutorialTap is active while it lasts, and a tap on the pack ends it by publishing one
 * more refresh.
 */
#include "screens/outgame/shop/shop_screen.h"

#include "engine/core/broker.h"
#include "engine/ui/button.h"
#include "engine/ui/highlight_mask.h"
#include "engine/ui/scroll_view.h"
#include "framework/service.h"
#include "framework/ui_extensions.h"
#include "screens/outgame/common/special_offer_link.h"
#include "screens/outgame/shell/home_messages.h"
#include "screens/outgame/shell/main_screen_header.h"
#include "screens/outgame/shop/coin_offers.h"
#include "screens/outgame/shop/get_pack_panel.h"
#include "services/home_service.h"
#include "services/parameter_service.h"
#include "services/shop_coin_service.h"

namespace brisquel {
namespace {

constexpr float TutorialScroll = 320;
const Vec2 TutorialHole{0.55f, 0.82f};

}  // namespace

void SpecialOfferPanel::Init() {
    ButtonExtension::OnClick(*_offerBtn, *this, [] { OpenSpecialOffer(OpenSpecialOfferFromType::Shop); });
}

void SpecialOfferPanel::SetOfferInteractable(bool isInteractable) {
    _offerBtn->SetInteractable(isInteractable);
}

void SpecialOfferPanel::SetShinyEffect(bool isOn) {
    _shinyEffect->SetEnabled(isOn);
}

void ShopScreenView::Init() {
    _specialOfferPanel->Init();
    _getPackPanel->Init();
    _coinPurchaseListPanel->Init(MainScreenHeader::I()->CoinPanelRectTrn());
    _getPackPanel->GetObject().SetActive(Service::HybridParam()->IsOn("is_shop_card_box"));
    LayOutUnseen();
}

void ShopScreenView::Refresh() {
    _getPackPanel->Refresh();
    _coinPurchaseListPanel->Refresh();
    _specialOfferPanel->GetObject().SetActive(false);
    _noAdsBtn->GetObject().SetActive(false);
    // Returning from the background must not end a tutorial under way: its highlight would stay on a pack that costs.
    const bool isAsked = std::exchange(Service::Home()->IsOpenShopFromTutorial, false) || _tutorialTap.IsActive();
    // With the pack hidden there is nothing to tap, so no tutorial starts, though the request has
    // been used up by then.
    const bool isTutorial = isAsked && _getPackPanel->GetObject().IsActiveSelf();
    SetTutorialLook(isTutorial);
    // A redraw during the tutorial sets its look again, but must not subscribe and scroll a second
    // time.
    if (isTutorial && !_tutorialTap.IsActive()) StartTutorial();
}

void ShopScreenView::SetTutorialLook(bool isTutorial) {
    Service::Home()->IsFreeBox = isTutorial;
    _scrollRect->SetEnabled(!isTutorial);
    _specialOfferPanel->SetOfferInteractable(!isTutorial);
    _specialOfferPanel->SetShinyEffect(!isTutorial);
    _getPackPanel->SetAdIcon(!isTutorial);
    // Offers are only switched off here, after the list's own refresh, so outside the tutorial
    // they keep the state which that refresh left them in.
    if (isTutorial) _coinPurchaseListPanel->SetBtnsInteractable(false);
}

void ShopScreenView::StartTutorial() {
    _scrollRect->Content().SetAnchoredPosition({0, TutorialScroll});
    // Subscribed after the panel's own handler, so the free pack is drawn first.
    _tutorialTap = _getPackPanel->GetPackBtn().Clicked().Subscribe(*this, [this] {
        // Cancelled before the refresh is published: a tap that was still active would make
        // Refresh take the tutorial for one under way and lock the screen again.
        _tutorialTap.Cancel();
        if (HighlightMask* mask = HighlightMask::Open()) mask->Close();
        Broker::Publish(RefreshType::Shop);
    });
    AfterFrames(1, [this] {
        _guideMask->SetTargetSize(TutorialHole);
        // The pack may have been tapped during the frame of waiting, and the highlight would then
        // open after the tutorial has ended.
        if (_tutorialTap.IsActive()) _guideMask->Play(_getPackPanel->GetPackBtn().Rect());
    });
}

void ShopScreenPresenter::Init() {
    _view = GetObject().Get<ShopScreenView>();
    _view->Init();
    Broker::Subscribe(*this, RefreshType::Shop, [this] { Refresh(); });
}

void ShopScreenPresenter::Refresh() {
    // Comes before the view's refresh, so that the panels aren't drawn from offers about to be
    // replaced.
    if (ShopCoinService& offers = *Service::ShopCoin(); offers.IsNecessaryCreateShopCoin()) {
        offers.ResetPlayerShopCoin();
        offers.CreatePlayerShopCoin();
    }
    _view->Refresh();
}

void ShopScreenPresenter::OnPause(bool isPaused) {
    if (!isPaused && _view) Refresh();
}

}  // namespace brisquel
