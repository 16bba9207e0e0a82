/*
 * Runs the result screen, from its reward cells to the buttons that leave it. Init makes the
 * cells, hides the groups and disables the buttons; ClearAnimation or LoseAnimation then reveals
 * the parts in turn and enables the buttons last. The run is paid through GrantOnce, either from
 * the button that leaves the screen or after the roulette has multiplied the totals in
 * HybridStageService. Both ways share _isGranted, so whichever comes first is the only one to pay.
 */
#include "screens/race/hybrid/hybrid_result_panel.h"

#include <utility>

#include "course/animator_state_name.h"
#include "course/stage_manager.h"
#include "engine/anim/animator.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/numbers.h"
#include "framework/resources_data.h"
#include "framework/service.h"
#include "framework/spending_tap.h"
#include "platform/analytics_types.h"
#include "screens/outgame/common/reward_video.h"
#include "screens/race/hybrid/race_books.h"
#include "screens/race/hybrid/result_roulette.h"
#include "screens/race/hybrid/reward_cell.h"
#include "services/chara_service.h"
#include "services/exp_service.h"
#include "services/hybrid_in_game_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

/// Shields and packs are listed once a win has brought the player this far.
constexpr int FirstStageWithExtras = 3;
constexpr float FadeSeconds = 0.5f;
constexpr float PauseSeconds = 0.5f;
constexpr float SwellScale = 1.1f;
constexpr float SwellSeconds = 0.25f;
constexpr float SlideSeconds = 0.3f;

void Multiply(int& count, float rate) {
    // The fraction is dropped: 15 at a rate of 2.5 gives 37.
    count = TruncateToInt(rate * static_cast<float>(count));
}

void CheckLoseStone() {
    if (Service::HybridPlayer()->IsShieldDamaged()) Service::HybridStage()->CurrentStoneCount = 0;
}

}  // namespace

// Returns the tween instead of waiting for it, so callers can await it or let it run beside
// others.
Tween HybridResultPanel::SlidingButton::SlideIn() const {
    button->GetObject().SetActive(true);
    return Tweens::Move(button->GetObject(), dest->Position(), SlideSeconds).SetEase(Ease::InSine);
}

bool HybridResultPanel::IsSimple() {
    return Service::HybridParam()->IsOn("is_simple_result");
}

Button& HybridResultPanel::NextBtn() const {
    return *_next.button;
}

Button& HybridResultPanel::BonusBtn() const {
    return *_bonus.button;
}

Button& HybridResultPanel::LoseNextBtn() const {
    return *_loseNext.button;
}

Button& HybridResultPanel::SimpleNextBtn() const {
    return *_simpleNext.button;
}

void HybridResultPanel::Init(bool isClear) {
    // Set first, because MakeRewardCell reads it.
    _isClear = isClear;
    MakeRewardCell();
    _roulette->SetUpRoulette();
    BonusBtn().Clicked().Subscribe(*this, SpendingTap([this] { OnBonus(); }));
    (isClear ? _victoryImgObj : _loseImgObj)->SetActive(true);
    // Disabled until the animation is over. An earlier tap could pay the run before CheckLoseStone
    // has had its say.
    for (const SlidingButton& slider : {_next, _bonus, _loseNext, _simpleNext}) slider.button->SetInteractable(false);
    _upperGroup->SetAlpha(0);
    _rewardPanelGroup->SetAlpha(0);
    _rewardPanelGroup->GetObject().SetLocalScale(1);
    // Only AnimClearBottomParts grows the roulette, and not for the simple result, so it stays
    // invisible there and after a loss.
    _roulette->GetObject().SetLocalScale(0);
}

void HybridResultPanel::MakeRewardCell() {
    AddRewardCell(ResultRewardType::Stone);
    AddRewardCell(ResultRewardType::Coin);
    // Stones and coins are listed for every result, but the extras need a win on a stage without a
    // time limit.
    if (!_isClear || Service::HybridInGame()->IsTimeLimitStage()) return;
    if (Service::HybridPlayer()->CurrentStageNum() < FirstStageWithExtras) return;
    if (!ExpService::IsEnabled()) AddRewardCell(ResultRewardType::Shield);
    AddRewardCell(ResultRewardType::Pack);
}

void HybridResultPanel::AddRewardCell(ResultRewardType type) {
    const std::string path = std::string(ResourcesData::HybridUIPrefabsPath) + RewardCell::TemplateName;
    RewardCell* cell = Instantiate<RewardCell>(path, {.parent = _rewardPanel.Get()});
    if (!cell) return;
    cell->Init(type);
    _rewardCells.emplace_back(cell);
}

void HybridResultPanel::GrantOnce() {
    if (!std::exchange(_isGranted, true)) RaceBooks::GrantRun();
}

void HybridResultPanel::OnBonus() {
    // Once the run is paid, a multiplier would come too late, so no video is offered.
    if (_isGranted) return;
    // Stop runs as the lambda is created, so the rate is fixed when the video is requested and not
    // when the reward arrives.
    WatchVideoFor(*this, HybridRewardType::Result, [this, rate = _roulette->Stop()] { GrantRouletteReward(rate); });
}

void HybridResultPanel::GrantRouletteReward(float rate) {
    // Checked again because the run may have been paid between the request and the reward.
    if (_isGranted) return;
    HybridStageService& run = *Service::HybridStage();
    Multiply(run.CurrentCoinCount, rate);
    if (!Service::HybridParam()->IsOn("is_reward_only_coin")) Multiply(run.CurrentStoneCount, rate);
    // Comes after the multiplying, so that the raised totals are the ones paid.
    GrantOnce();
    for (const Ref<RewardCell>& cell : _rewardCells) cell->SetRewardMultipleCount(rate);

    for (const SlidingButton& slider : {_next, _bonus}) slider.button->GetObject().SetActive(false);
    // The lose screen's button takes over as the way out of a win. The view hasn't attached its
    // own handler to it in this case, so the tap is passed on through NextAction, for which
    // ShowClearPanel listens.
    Button& wayOn = LoseNextBtn();
    wayOn.GetObject().SetActive(true);
    wayOn.GetObject().SetPosition(_loseNext.dest->Position());
    wayOn.SetInteractable(true);
    wayOn.Clicked().Subscribe(*this, [this] { NextAction.Emit(); });
}

Task HybridResultPanel::ClearAnimation() {
    co_await Reveal();
    GAM::I()->PlaySE(HybridSeName::ResultGet);
    co_await CountRewards();
    co_await AnimClearBottomParts();
    for (const SlidingButton& slider : {_next, _bonus, _simpleNext}) slider.button->SetInteractable(true);
}

Task HybridResultPanel::LoseAnimation() {
    co_await Reveal();
    co_await CountRewards();
    co_await AnimLoseBottomParts();
    LoseNextBtn().SetInteractable(true);
}

Task HybridResultPanel::Reveal() {
    CreateChara();
    co_await FadeStartGroup();
    // Waits until the background has faded in fully, so the stage doesn't vanish in plain sight.
    StageManager::I()->DisableStage();
    co_await AnimRewardPanel();
}

Object* HybridResultPanel::CreateResultChara() const {
    const CharacterDTO* chara = Service::Chara()->GetCurrentCharaDto();
    // Without a current character the screen simply goes on with no figure, as CreateChara returns
    // on null.
    if (!chara) return nullptr;
    Object* figure =
        Instantiate(ResourcesData::HybridCharacterPath + chara->IconPath, {.parent = _resultCharaRoot.Get()});
    if (figure) figure->SetLocalEulerAngles({0, 180, 0});
    return figure;
}

void HybridResultPanel::CreateChara() {
    const Object* figure = CreateResultChara();
    if (!figure) return;
    for (Animator* animator : figure->GetAllInChildren<Animator>())
        animator->Play(_isClear ? AnimatorStateName::Joy : AnimatorStateName::Disappointed);
}

Task HybridResultPanel::FadeStartGroup() {
    // Not awaited, but it lasts as long as the fade below, so the two end together.
    Tweens::Fade(*_bg, 1, FadeSeconds);
    co_await Tweens::Fade(*_upperGroup, 1, FadeSeconds);
}

Task HybridResultPanel::AnimRewardPanel() {
    co_await WaitSeconds(PauseSeconds);
    // One loop swells the panel to 1.1 and the other brings it back, 0.25 seconds each, which
    // matches the half-second fade.
    Tweens::Scale(_rewardPanelGroup->GetObject(), SwellScale, SwellSeconds).SetLoops(2, LoopType::Yoyo);
    co_await Tweens::Fade(*_rewardPanelGroup, 1, FadeSeconds);
}

Task HybridResultPanel::CountRewards() {
    // Each cell finishes its count before the next begins.
    for (const Ref<RewardCell>& cell : _rewardCells) co_await cell->CountAnimation();
    // Comes after the cells have counted, so clearing the stones doesn't disturb their animation,
    // and before the buttons are enabled, so the payment sees the cleared total.
    CheckLoseStone();
}

Task HybridResultPanel::AnimClearBottomParts() {
    if (IsSimple()) {
        co_await _simpleNext.SlideIn();
        co_return;
    }
    Tweens::Scale(_roulette->GetObject(), 1.0f, SlideSeconds).SetEase(Ease::Linear);
    _next.SlideIn();
    // The roulette and both buttons move for the same 0.3 seconds, so awaiting the last of them
    // covers all three.
    co_await _bonus.SlideIn();
}

Task HybridResultPanel::AnimLoseBottomParts() {
    co_await _loseNext.SlideIn();
}

}  // namespace brisquel
