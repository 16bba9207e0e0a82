/*
 * Prepares the hybrid home as the scene wakes and then moves between its tabs. Requests arrive as
 * footer taps or as a published `MainScreenType`, and both pass through `ChangePanelAction`, which
 * ignores them until the layout frames are over. `Select` does the switching and keeps the model
 * in step with the view.
 */
#include "screens/outgame/shell/main_screen_presenter.h"

#include "engine/core/broker.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/service.h"
#include "platform/ad_service.h"
#include "screens/outgame/shell/footer_btn.h"
#include "screens/outgame/shell/main_screen_header.h"
#include "screens/outgame/shell/main_screen_view.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"

namespace brisquel {

void MainScreenPresenter::Awake() {
    Service::HybridPlayer()->HasInitHomeScreen = false;
    // The view's `Init` builds the course from this service's current stage, so this call comes
    // before it.
    Service::HybridStage()->SetNextStageDto();
    WaitUntilInitScreens();

    _view = GetObject().Get<MainScreenView>();
    _view->Init();
    // Has to precede `SetEvents`, whose subscriptions depend on the lock level that each button's
    // `Init` sets.
    SetDefaultBtn();
    Bind();
    SetEvents();

    // The normal mode's banner would lie over the footer.
    Service::Ad()->HideBannerBottom();
    GAM::I()->StopInGameBGM();
    GAM::I()->PlayOutGameBGM();
}

// The other tabs spend their first two frames laying themselves out off screen.
void MainScreenPresenter::WaitUntilInitScreens() {
    // One frame more than `LayOutUnseen` takes: it ends by hiding its panel, which must not be the
    // chosen one.
    constexpr int LayoutFrames = 3;
    AfterFrames(LayoutFrames, [] { Service::HybridPlayer()->HasInitHomeScreen = true; });
}

void MainScreenPresenter::SetDefaultBtn() {
    for (const Ref<FooterBtn>& button : _view->FooterBtns()) {
        button->Init();
        // Calls `Select` directly, since `ChangePanelAction` would refuse while the flag is still
        // false.
        if (button->GetMainScreenType() == MainScreenType::Home) Select(*button);
    }
}

void MainScreenPresenter::Bind() {
    for (const Ref<FooterBtn>& button : _view->FooterBtns())
        Broker::Subscribe(*this, button->GetMainScreenType(), [this, button] { ChangePanelAction(*button); });
    Broker::Subscribe<RefreshType>(*this, [this](RefreshType) { _view->Header().Refresh(); });
}

void MainScreenPresenter::SetEvents() {
    for (const Ref<FooterBtn>& button : _view->FooterBtns()) {
        button->OnClickSubscribe([this, button] {
            if (button->GetMainScreenType() == _model.CurrentMainScreenType) return;
            ChangePanelAction(*button);
            GAM::I()->PlaySE(HybridSeName::Tap);
        });
    }
}

void MainScreenPresenter::ChangePanelAction(FooterBtn& button) {
    if (Service::HybridPlayer()->HasInitHomeScreen) Select(button);
}

void MainScreenPresenter::Select(FooterBtn& button) {
    // The old button is reset before the new one is selected, so choosing the same tab again
    // leaves it looking selected.
    if (_model.CurrentFooterBtn) _model.CurrentFooterBtn->OnDisabled();
    _model.CurrentFooterBtn = button;
    button.OnSelected();
    _view->ChangePanel(button.GetMainScreenType());
    _model.CurrentMainScreenType = button.GetMainScreenType();
}

}  // namespace brisquel
