/*
 * Shows the steps of a race's screen as tasks that the presenter awaits one after the other. A
 * panel's task ends with its NextAction, a popup's task when the popup is gone. The skin and item
 * offers share WireOffer, which links the get button, the video and the grant, while IsGiftDue
 * decides from a gauge whether an offer comes up at all.
 */
#include "screens/race/normal/in_game_view.h"

#include "course/stage_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "platform/review_service.h"
#include "screens/normal_mode.h"
#include "screens/outgame/rewards/select_box_popup.h"
#include "screens/outgame/rewards/skin_popups.h"
#include "screens/race/normal/clear_panel.h"
#include "screens/race/normal/game_over_panel.h"
#include "screens/race/normal/home_panel.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/skin_service.h"

namespace brisquel {
namespace {

constexpr float GageSeconds = 0.3f;

/// A gift is due when its gauge stands exactly on a multiple of the tuned step.
bool IsGiftDue(int gauge, std::string_view stepKey) {
    const std::int64_t step = Service::Param()->GetInt(stepKey);
    // With a step of 5, gauges of 5 and 10 are due and 7 is not; a gauge that jumps from 4 to 6
    // misses its gift. A step of 0 turns the offer off and must be ruled out before the division.
    return gauge != 0 && step != 0 && gauge % step == 0;
}

/// Makes the popup's buttons work, and returns what its get button does.
std::function<void()> WireOffer(SkinOfferPopup& popup, RewardType occasion, std::function<void()> grant) {
    // Runs once the video has earned the reward. The buttons go before the animation starts, so
    // the offer cannot be taken or closed a second time while it plays.
    const auto accept = [&popup, grant = std::move(grant)] {
        const SaveBatch batch;
        grant();
        popup.HideButtons();
        popup.Run(popup.ShowAnimation([&popup] { popup.Hide(); }));
    };
    const auto playVideo = [&popup, occasion, accept] {
        // ShowItemPopup also calls this from a timer, without a tap, so the button has to be asked
        // whether it still works.
        if (popup.GetBtn().IsLive()) NormalMode::PlayVideo(popup, occasion, accept);
    };
    NormalMode::OnSpendingTap(popup.GetBtn(), popup, playVideo);
    NormalMode::OnTap(popup.CloseBtn(), popup, [&popup] {
        popup.HideButtons();
        popup.Hide();
    });
    return playVideo;
}

// Polls its own copy of the Ref until that reads as null, so the popup is never touched after it
// has gone.
Wait WaitUntilClosed(Ref<BasePopup> popup) {
    return WaitUntil([popup] { return !popup; });
}

}  // namespace

void InGameView::Init() {
    _homePanel->Init();
    // Written once per load, so the number stays that of the raced stage.
    _stageProgressText->SetText(std::to_string(Service::Player()->CurrentStageNum()));
}

void InGameView::HideHomePanel() {
    _homePanel->GetObject().SetActive(false);
}

void InGameView::ShowStageProgress() {
    _stageProgressObj->SetActive(true);
}

void InGameView::ChangeProgressGage(int fieldLevel) {
    // Levels count from 0, so the last of six fields is level 5, and level 2 fills the gauge to
    // 0.4. The lower bound of 1 avoids a division by zero on a course with a single field.
    const auto lastLevel = static_cast<float>(std::ssize(StageManager::I()->FieldList()) - 1);
    const float target = static_cast<float>(fieldLevel) / std::max(lastLevel, 1.0f);
    // A tween still running towards the previous level would otherwise compete for the same fill.
    _gageTween.Kill();
    _gageTween = Tweens::Fill(*_stageProgressGage, target, GageSeconds).SetEase(Ease::Linear);
}

template <class Panel>
Task InGameView::ShowPanel(Ref<Panel> panel, StageOrderDTO order) {
    bool isDone = false;
    // Declared after the flag and therefore destroyed before it, so the subscription does not
    // outlive the variable it writes to.
    const Owner listener;
    // Listening starts before the panel is set up and visible, so no choice can be missed.
    panel->NextAction.Subscribe(listener, [&isDone] { isDone = true; });
    panel->Init(order);
    panel->GetObject().SetActive(true);
    co_await WaitUntil([&isDone] { return isDone; });
}

Task InGameView::ShowClearPanel(StageOrderDTO order) {
    return ShowPanel(_clearPanel, order);
}

Task InGameView::ShowGameOverPanel(StageOrderDTO order) {
    return ShowPanel(_gameOverPanel, order);
}

Task InGameView::ShowNormalSkinPopup() {
    PlayerService& player = *Service::Player();
    const SkinDTO* skin = Service::Skin()->GetGachaSkin(SkinType::Normal);
    if (!skin || !IsGiftDue(player.PlayerNormalSkinParamCount(), "show_normal_skin_popup_by_gift_param")) co_return;
    // Without the reset, a stage that adds nothing to the gauge would leave it on the same
    // multiple, and the offer would return after the next clear. Declining therefore costs the
    // gift too.
    player.ResetNormalSkinParamCount();
    // Taken back if the offer is accepted, so that the count is of the declined ones.
    player.AddSkinAppealCount();

    auto* popup = KDPopupManager::I()->Create<NormalSkinPopup>(Popup::NormalSkinPopup);
    if (!popup) co_return;
    popup->Init(*skin);
    popup->Show();
    WireOffer(*popup, RewardType::PopupSkin, [skinId = skin->Id] {
        Service::Skin()->CreatePlayerSkin(skinId);
        Service::Player()->SetPlayerSkinId(skinId);
        Service::Player()->DecreaseSkinAppealCount();
    });
    co_await WaitUntilClosed(popup);
}

Task InGameView::ShowItemPopup() {
    const SkinDTO* skin = Service::Skin()->GetGachaSkin(SkinType::Item);
    if (!skin || !IsGiftDue(Service::Player()->PlayerLaserParamCount(), "show_item_popup_by_item_param")) co_return;

    auto* popup = KDPopupManager::I()->Create<ItemPopup>(Popup::ItemPopup);
    if (!popup) co_return;
    popup->Init(*skin);
    popup->Show();
    const std::function<void()> playVideo = WireOffer(*popup, RewardType::PopupItem, [skinId = skin->Id] {
        Service::Skin()->CreatePlayerSkin(skinId);
        Service::Player()->SetPlayerItemId(skinId);
    });
    // An offer left alone starts its video by itself after the tuned time, through the same path
    // as the get button.
    popup->After(Service::Param()->GetParam("interval_auto_skin_reward_time"), playVideo);
    co_await WaitUntilClosed(popup);
}

Task InGameView::ShowSelectBoxPopup() {
    if (Service::Player()->Key() < SelectBoxPopup::KeysPerRound) co_return;

    auto* popup = KDPopupManager::I()->Create<SelectBoxPopup>(Popup::SelectBoxPopup);
    if (!popup) co_return;
    popup->Init(Service::Skin()->GetLockSkinGacha());
    popup->Show();
    // All keys go, including those beyond one round, and whether or not a box is opened. They are
    // kept if the popup could not be created, as the method has returned by then.
    Service::Player()->SetKey(0);
    NormalMode::OnTap(popup->CloseBtn(), *popup, [popup] { popup->Hide(); });
    co_await WaitUntilClosed(popup);
}

void InGameView::ShowReviewPopup() {
    ReviewService& review = *Service::Review();
    if (!review.ShouldShowReview()) return;
    review.SetEnabledReview(false);
    review.SetEnabledFirstReview(false);
}

}  // namespace brisquel
