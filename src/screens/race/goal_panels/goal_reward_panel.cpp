/*
 * Fills the finale's gauge and hands out a reward at each threshold it passes. Init turns the
 * stage's reward ids into a queue that ends with the coins. SetGoalGage animates the gauge and
 * passes each value to CheckReward, which takes rewards off the front, plays the pop-up and adds
 * to the run's totals in HybridStageService. Init has to come before SetGoalGage, because it makes
 * both the queue and the pop-up's sequence.
 */
#include "screens/race/goal_panels/goal_reward_panel.h"

#include "data/db_model.h"
#include "data/master/hybrid_goal_reward.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/constants.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/kd_screen_util.h"
#include "framework/kd_text_util.h"
#include "framework/resources_data.h"
#include "framework/service.h"
#include "screens/race/goal_panels/fade_in.h"
#include "services/hybrid_in_game_service.h"
#include "services/hybrid_stage_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

constexpr float RewardStep = 0.25f;
/// Carries a full gauge past the last threshold.
constexpr float Overshoot = 0.01f;
constexpr float PopSeconds = 0.75f;
constexpr float HoldSeconds = 0.25f;
constexpr float FlySeconds = 0.5f;

GoalRewardType GetGoalRewardType(int rewardId) {
    const HybridGoalRewardDTO* row = GD::M().Game.HybridGoalReward.FindById(rewardId);
    // An id without a row, or a row whose type matches no enumerator, gives None, which
    // ApplyReward ignores.
    return EnumExt::FromName<GoalRewardType>(row ? row->RewardType : "").value_or(GoalRewardType::None);
}

void SetIcon(Image& image, std::string_view name) {
    HybridUtility::SetSprite(image, std::string(ResourcesData::HybridGoalRewardIconPath).append(name));
}

void ApplyReward(GoalRewardType type) {
    HybridStageService& run = *Service::HybridStage();
    if (type == GoalRewardType::Shield) ++run.CurrentShieldCount;
    if (type == GoalRewardType::Pack) ++run.CurrentPackCount;
    if (type == GoalRewardType::Coin) {
        run.CurrentCoinCount =
            SaturatingAdd(run.CurrentCoinCount, Service::HybridParam()->GetInt("goal_reward_coin_count"));
    }
}

}  // namespace

void GoalRewardPanel::Init() {
    SetupGettingItemAnimation();
    HybridUtility::SetSprite(*_avatarIcon, Service::HybridInGame()->TargetNpcIconPath);
    std::vector<int> ids = KDUtil::ParseIdList(Service::HybridStage()->CurrentStageDto().GoalRewardList);
    // Cuts the list to the icon slots or pads it with zeros. Two ids leave a 0 in the third slot,
    // and a 0 hides the icon and queues nothing.
    ids.resize(_rewardIconList.size());
    _rewards.clear();
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
        // Slots 0, 1 and 2 get 0.25, 0.5 and 0.75. The threshold comes from the slot, so an empty
        // one doesn't move the rewards after it.
        const Reward reward{RewardStep * static_cast<float>(slot + 1), GetGoalRewardType(ids[slot]),
                            _rewardIconList[slot]};
        reward.icon->GetObject().SetActive(ids[slot] != 0);
        if (ids[slot] == 0) continue;
        SetIcon(*reward.icon, EnumExt::Name(reward.type));
        _rewards.push_back(reward);
    }
    // Added last because its threshold is the highest: CheckReward looks only at the front and
    // relies on rising order.
    _rewards.push_back({1, GoalRewardType::Coin, _coinIcon});
}

void GoalRewardPanel::SetupGettingItemAnimation() {
    Object& popUp = _gettingItemImage->GetObject();
    popUp.SetLocalScale(0);
    _gettingItemImage->Rect().SetAnchoredPosition({});
    _gettingItemSequence =
        Sequence(popUp)
            .AppendCallback([this] { _flashParticle->Play(); })
            .Append(Tweens::Scale(popUp, 1.0f, PopSeconds).SetEase(Ease::OutElastic))
            .AppendInterval(HoldSeconds)
            .Append(Tweens::AnchoredMoveY(_gettingItemImage->Rect(), GlobalParameter::ScreenSize.y, FlySeconds))
            .SetReusable();
}

void GoalRewardPanel::Show() {
    FadeIn(GetObject(), *_canvasGroup);
}

void GoalRewardPanel::SetGoalGage(float rate, float duration) {
    _gage->SetFillAmount(0);
    // The overshoot also helps a rate just under a threshold: 0.745 runs on to 0.755 and so
    // collects the reward at 0.75.
    Tweens::Number(*this, 0, rate + Overshoot, duration, [this](float value) {
        _gage->SetFillAmount(value);
        CheckReward(value);
    }).SetEase(Ease::Linear);
}

void GoalRewardPanel::CheckReward(float rate) {
    // One frame can cross several thresholds: a step from 0.2 to 0.55 hands out the rewards at
    // 0.25 and at 0.5.
    while (!_rewards.empty() && rate >= _rewards.front().threshold) {
        // A copy, since the erase below invalidates references into the vector.
        const Reward reward = _rewards.front();
        _rewards.erase(_rewards.begin());
        PlayGettingItemAnimation(reward.type);
        SetIcon(*reward.icon, "Check");
        ApplyReward(reward.type);
    }
}

void GoalRewardPanel::PlayGettingItemAnimation(GoalRewardType type) {
    if (KDAudioManager* audio = KDAudioManager::I()) audio->PlaySE(HybridSeName::ClearGetItem);
    SetIcon(*_gettingItemImage, fmt::format("{}_Big", EnumExt::Name(type)));
    _gettingItemText->SetText(fmt::format("Get {}!", EnumExt::Name(type)));
    // One sequence serves all the rewards. It lasts 1.5 seconds, so a reward that comes sooner
    // cuts the previous pop-up short.
    _gettingItemSequence.Restart();
}

}  // namespace brisquel
