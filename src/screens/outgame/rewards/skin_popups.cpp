/*
 * Fills the popups that offer a skin for a video or sell one for coins, each with a live figure.
 * Every Init creates the render texture and then the figure, and copes with a skin that yields no
 * figure or no animator. An offer leaves its buttons to whoever opens it, while a sale handles the
 * payment itself in Buy.
 */
#include "screens/outgame/rewards/skin_popups.h"

#include "course/animator_state_name.h"
#include "data/master/skin.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/kd_util.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "framework/spending_tap.h"
#include "screens/normal_mode.h"
#include "services/player_service.h"

namespace brisquel {
namespace {

constexpr float AdmireSeconds = 1.5f;
const Vec3 OfferedFigurePosition{0, -1.2f, 0};

}  // namespace

void SkinOfferPopup::HideButtons() {
    _getBtn->GetObject().SetActive(false);
    _declineBtn->GetObject().SetActive(false);
}

// The wait and the callback happen even without a figure that can cheer.
Task SkinOfferPopup::ShowAnimation(Action callBack) {
    if (_figureAnimator) _figureAnimator->Play(AnimatorStateName::Joy);
    co_await WaitSeconds(AdmireSeconds);
    KDUtil::SafeCall(callBack);
}

void NormalSkinPopup::Init(const SkinDTO& skin) {
    CreateRenderTexture();
    if (const Object* figure = CreateFigure(skin, OfferedFigurePosition)) _figureAnimator = figure->Get<Animator>();
    if (!_figureAnimator) return;
    // Root motion would let the animation carry the figure away from where it was placed.
    _figureAnimator->SetApplyRootMotion(false);
    _figureAnimator->Play(AnimatorStateName::Idle);
}

// Leaves _figureAnimator null, so ShowAnimation only waits.
void ItemPopup::Init(const SkinDTO& skin) {
    CreateRenderTexture();
    CreateFigure(skin);
}

void SpecialSkinPopup::Init(const SkinDTO& skin, std::function<void(const SkinDTO&)> onClick) {
    CreateRenderTexture();
    _coinText->SetText(std::to_string(skin.Coin));
    // Only reflects the coins at opening; Buy checks again when it pays.
    _getCoinBtn->SetInteractable(Service::Player()->Coin() >= skin.Coin);
    // The skin is captured by reference and must outlive the popup.
    _getCoinBtn->Clicked().Subscribe(*this,
                                     SpendingTap([this, &skin, onClick = std::move(onClick)] { Buy(skin, onClick); }));

    Object* figure = CreateFigure(skin);
    Animator* animator = figure ? figure->Get<Animator>() : nullptr;
    if (!animator) return;
    animator->SetApplyRootMotion(false);
    _figure = KDUtil::GetComponentAlways<BaseAnimator>(*figure);
    _figure->Play(AnimatorStateName::Idle);
}

void SpecialSkinPopup::Buy(const SkinDTO& skin, const std::function<void(const SkinDTO&)>& onClick) {
    const SaveBatch batch;
    // Payment comes first, so a refusal leaves the button in place and hands nothing over.
    if (!Service::Player()->PayCoin(skin.Coin)) return;
    // Hidden before the cheer, during which the popup stays open, so the skin cannot be bought
    // twice.
    _getCoinBtn->GetObject().SetActive(false);
    NormalMode::Vibrate();
    KDPopupManager::I()->ShowWallet();
    KDUtil::SafeCall(onClick, skin);
    if (_figure) _figure->Play(AnimatorStateName::Joy, [this] { Hide(); });
}

}  // namespace brisquel
