/*
 * Shows one reward of the run as an icon with a number that counts up. Init picks the icon and
 * leaves the number blank, CountAnimation runs it up to the total, and SetRewardMultipleCount
 * later replaces it with the total after the roulette. Totals are read from the stage service at
 * each call and not kept here.
 */
#include "screens/race/hybrid/reward_cell.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/kd_screen_util.h"
#include "framework/numbers.h"
#include "framework/resources_data.h"
#include "framework/service.h"
#include "services/exp_service.h"
#include "services/hybrid_stage_service.h"
#include "services/parameter_service.h"

namespace brisquel {
namespace {

constexpr float CountSeconds = 0.4f;
constexpr float SwellScale = 1.2f;
constexpr float SwellSeconds = 0.2f;

/// Varied for the eye only: what is paid is always the same.
int DrawShownExp() {
    const HybridParameterService& tuning = *Service::HybridParam();
    // A rate of 1.25 on 50 per stage gives 62.5, which is shown as 62.
    const float rate =
        Random::Range(tuning.GetParam("get_exp_result_min_rate"), tuning.GetParam("get_exp_result_max_rate"));
    return TruncateToInt(rate * static_cast<float>(tuning.GetInt("get_exp_count_per_stage")));
}

}  // namespace

void RewardCell::Init(ResultRewardType type) {
    _rewardType = type;
    const std::string_view name = ShowsExp() ? "Exp" : EnumExt::Name(type);
    HybridUtility::SetSprite(*_icon, fmt::format("{}{}", ResourcesData::HybridIconPath, name));
    _countText->SetText("");
}

Task RewardCell::CountAnimation() {
    const int total = ShowsExp() ? DrawShownExp() : RunTotal();
    const auto show = [this](int count) { _countText->SetText(std::to_string(count)); };
    // Awaited, so the swell starts only when the final number stands.
    co_await Tweens::Count(*this, 0, total, CountSeconds, show).SetEase(Ease::Linear);
    // Two yoyo loops scale the text up and back to its former size. This tween is not awaited, so
    // the task ends as the swell begins.
    Tweens::Scale(_countText->GetObject(), SwellScale, SwellSeconds).SetLoops(2, LoopType::Yoyo);
}

void RewardCell::SetRewardMultipleCount(float rate) {
    // Stones count as multiplied only if the cell really shows stones and the parameter does not
    // limit the roulette to coins. Shields, packs and experience keep their text.
    const bool isMultipliedStone =
        _rewardType == ResultRewardType::Stone && !ShowsExp() && !Service::HybridParam()->IsOn("is_reward_only_coin");
    if (_rewardType != ResultRewardType::Coin && !isMultipliedStone) return;
    // The rate is only displayed, not applied here, so the caller must have multiplied the run's
    // total beforehand.
    _countText->SetText(std::to_string(RunTotal()));
    _rateText->SetText(fmt::format("x{}", rate));
    _rateText->GetObject().SetActive(true);
}

bool RewardCell::ShowsExp() const {
    return _rewardType == ResultRewardType::Stone && ExpService::IsEnabled();
}

int RewardCell::RunTotal() const {
    const HybridStageService& run = *Service::HybridStage();
    switch (_rewardType) {
        case ResultRewardType::Stone: return run.CurrentStoneCount;
        case ResultRewardType::Coin: return run.CurrentCoinCount;
        case ResultRewardType::Shield: return run.CurrentShieldCount;
        case ResultRewardType::Pack: return run.CurrentPackCount;
    }
    return 0;
}

}  // namespace brisquel
