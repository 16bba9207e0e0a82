/*
 * Sets up the Upgrade tab, redraws it on request and scrolls it to suit the way the player
 * arrived. The presenter initialises the view and answers RefreshType::Upgrade messages with the
 * view's Refresh, which updates the panels before it places the content. The reason for arriving
 * is held in flags on HomeService that are cleared as they are read, so an ordinary refresh leaves
 * the scroll position alone.
 */
#include "screens/outgame/upgrade/upgrade_screen.h"

#include "engine/core/broker.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/highlight_mask.h"
#include "engine/ui/scroll_view.h"
#include "screens/outgame/shell/home_messages.h"
#include "screens/outgame/shell/main_screen_header.h"
#include "screens/outgame/shop/get_pack_panel.h"
#include "screens/outgame/upgrade/chara_preview.h"
#include "services/home_service.h"
#include "services/hybrid_player_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

constexpr float ItemListScroll = 700;
constexpr float TutorialScrollPastPreview = 160;

bool ShowsPreview() {
    return Service::HybridParam()->IsOn("is_show_chara_preview");
}

}  // namespace

void UpgradeScreenView::Init() {
    _getPackPanel->Init();
    _charaPreviewPanel->Init();
    Service::Home()->IsShowUpgradeNoti = false;
    UiRect& coinRoot = MainScreenHeader::I()->CoinPanelRectTrn();
    _charaUpgradeListPanel->Init(coinRoot);
    _itemUpgradeListPanel->Init(coinRoot);
    _charaPreviewPanel->GetObject().SetActive(ShowsPreview());
    CharaPreviewManager::I()->Refresh();
    _getPackPanel->GetObject().SetActive(!Service::HybridParam()->IsOn("is_shop_card_box"));
    LayOutUnseen();
}

void UpgradeScreenView::Refresh() {
    _charaUpgradeListPanel->Refresh();
    _itemUpgradeListPanel->Refresh();
    _getPackPanel->Refresh();
    _charaPreviewPanel->Refresh();
    // A tutorial left without its tap still has scrolling off. This comes before PlaceContent,
    // which may start the tutorial and lock it again.
    _scrollRect->SetEnabled(true);
    PlaceContent();
}

void UpgradeScreenView::PlaceContent() {
    HomeService& home = *Service::Home();
    // An early return leaves the later flags as they are, so if two are set, the second is acted
    // on by the next refresh.
    if (std::exchange(home.IsOpenUpgradeFromCharaCard, false)) return ScrollTo(0);
    if (std::exchange(home.IsOpenUpgradeFromItemCard, false)) return ScrollTo(ItemListScroll);
    if (std::exchange(home.IsOpenUpgradeFromTutorial, false)) StartTutorial();
}

void UpgradeScreenView::StartTutorial() {
    constexpr int Beats = 10;
    ScrollTo(ShowsPreview() ? TutorialScrollPastPreview : 0);
    // Only that upgrade closes the highlight, so a player who can't afford it would be shut in.
    Button* button = _charaUpgradeListPanel->GetFirstUpgradeBtn();
    if (!button || !button->IsInteractable()) return;

    _scrollRect->SetEnabled(false);
    const Tween beat = Tweens::Scale(button->GetObject(), 1.1f, 0.5f).SetLoops(Beats, LoopType::Yoyo);
    button->Clicked().Subscribe(*this, [this, button, beat] {
        // The tap can land in mid-beat, with the button partly swollen, so its scale is put back
        // by hand.
        button->GetObject().SetLocalScale(1);
        beat.Kill();
        _scrollRect->SetEnabled(true);
    });
    button->AfterFrames(1, [this, button] {
        // Scrolling is on again if a tap or a refresh came within that frame. The mask then stays
        // away and the tutorial isn't recorded as shown.
        if (_scrollRect->IsEnabled()) return;
        _guideMask->Play(button->Rect());
        Service::HybridPlayer()->SetShowUpgradeTutorial();
    });
}

void UpgradeScreenView::ScrollTo(float y) {
    _scrollRect->Content().SetAnchoredPosition({0, y});
}

void UpgradeScreenPresenter::Init() {
    _view = GetObject().Get<UpgradeScreenView>();
    _view->Init();
    Broker::Subscribe(*this, RefreshType::Upgrade, [this] { Refresh(); });
}

}  // namespace brisquel
