/*
 * Brings every way to a skin together in one path: a picked thumbnail, a watched video and a
 * purchase all call ChangeSkin, which sets the model's observable, and its subscriber passes the
 * skin to Wear. Awake creates the model first, because the view's setup and Bind both read it.
 * Leaving sets a flag in the stage service and loads the InGame scene.
 */
#include "screens/outgame/skin/skin_presenter.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "framework/constants.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "framework/spending_tap.h"
#include "platform/ad_service.h"
#include "platform/analytics_service.h"
#include "screens/normal_mode.h"
#include "screens/outgame/skin/skin_view.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "services/stage_service.h"

namespace brisquel {
namespace {

const SkinDTO* NextSkin() {
    return Service::Skin()->GetGachaSkin(SkinType::Normal);
}

void ResumeTime() {
    Time::SetScale(1);
}

void GoBack() {
    Service::Stage()->ReturnHomeFromSkin = true;
    Scenes::Load(GlobalSceneName::InGame);
}

}  // namespace

void SkinPresenter::Awake() {
    KDPopupManager::I()->HideKey();
    KDPopupManager::I()->ShowWallet();
    _model.emplace(Service::Skin()->GetSkinDTO(Service::Player()->PlayerSkinId()));
    _view->Init(_model->Skin(), [this](const SkinDTO& skin) { ChangeSkin(skin); });
    Bind();
    SetEvents();
}

void SkinPresenter::Bind() {
    _model->SkinReactiveProperty().Subscribe(*this, [this](const SkinDTO* skin) {
        // The selection starts out null if the worn skin is missing from the table, and then there
        // is nothing to wear.
        if (skin) Wear(*skin);
    });
}

void SkinPresenter::SetEvents() {
    NormalMode::OnSpendingTap(*_view->UnlockSkinBtn, *this, [this] { UnlockByVideo(); });
    _view->PurchaseSkinBtn->Clicked().Subscribe(*this, SpendingTap([this] { Purchase(); }));
    _view->BackBtn->Clicked().Subscribe(*this, GoBack);
}

void SkinPresenter::Wear(const SkinDTO& skin) {
    Service::Skin()->CreatePlayerSkin(skin.Id);
    if (static_cast<SkinType>(skin.SkinType) != SkinType::Normal) return;
    _model->CreateSkinObject();
    // Has to precede the redraw, since each cell compares its skin with PlayerSkinId to mark the
    // worn one.
    Service::Player()->SetPlayerSkinId(skin.Id);
    _view->UpdateNormalSkinView(&skin);
}

void SkinPresenter::UnlockByVideo() {
    // Time stops only for a video that really starts: nothing would resume it otherwise.
    const auto onWillShow = [] {
        Time::SetScale(0);
        Service::Analytics()->SendRewardType(RewardType::UnlockSkin);
    };
    const auto onSuccess = [this] {
        ResumeTime();
        // The skin is looked up only after the video. If there is none left, time resumes and
        // nothing else happens.
        if (const SkinDTO* next = NextSkin()) ChangeSkin(*next);
    };
    Service::Ad()->ShowRewardVideoAd(*this, onSuccess, ResumeTime, onWillShow);
}

void SkinPresenter::Purchase() {
    if (Service::Player()->Coin() < NormalMode::SkinPrice()) return;
    NormalMode::Vibrate();
    // Looked up before the payment, so no coins are taken when no skin is left.
    const SkinDTO* next = NextSkin();
    if (!next) return;
    // Lives to the end of the method, and so spans both the payment and the grant.
    const SaveBatch batch;
    Service::Player()->PayCoin(NormalMode::SkinPrice());
    KDPopupManager::I()->ShowWallet();
    ChangeSkin(*next);
}

}  // namespace brisquel
