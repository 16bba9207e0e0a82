/*
 * Shows the coins earned for a stage, lets a video multiply them, and pays them out when the
 * player moves on. Until OnClickNext the amount exists only in _coins, which SetCoins keeps equal
 * to the text.
 */
#include "screens/outgame/rewards/clear_popup.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/constants.h"
#include "framework/service.h"
#include "platform/ad_service.h"
#include "screens/normal_mode.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/stage_service.h"

namespace brisquel {
namespace {

int DrawMultiplier() {
    const ParameterService& tuning = *Service::Param();
    // The rate is a fraction: at 0.25 a draw of 25 wins the bonus and 26 does not. At 0 no draw
    // wins, as the lowest is 1.
    const bool isBonus = tuning.GetParam("clear_bonus_rate") >= static_cast<float>(Random::Range(1, 100)) / 100;
    return tuning.GetInt(isBonus ? "clear_get_bonus_coin_mult" : "clear_get_normal_coin_mult");
}

}  // namespace

void ClearPopup::Init(const StageOrderDTO& order) {
    if (order.Id > std::ssize(Service::Stage()->StageOrders())) ++Service::Stage()->OverPreparationCount;
    SetCoins(order.Coin);
    // Drawn once and captured below, so the factor on the button is the one applied.
    const int multiplier = DrawMultiplier();
    _rewardMultText->SetText(fmt::format("×{}", multiplier));

    NormalMode::OnSpendingTap(*_rewardBtn, *this, [this, multiplier] {
        Service::Ad()->ShowRewardVideoAd(*this, [this, multiplier] {
            SetCoins(NormalMode::MultiplyCoins(_coins, multiplier));
            // Hidden after the first reward, so the coins are multiplied only once.
            _rewardBtn->GetObject().SetActive(false);
        });
    });
    NormalMode::OnTap(*_nextBtn, *this, [this] { OnClickNext(); });
}

void ClearPopup::SetCoins(int coins) {
    _coins = coins;
    _coinText->SetText(fmt::format("+{}", coins));
}

void ClearPopup::OnClickNext() {
    // Both buttons are disabled before paying, so a second tap cannot pay again and no video can
    // start.
    _nextBtn->SetEnabled(false);
    _rewardBtn->SetEnabled(false);
    Service::Player()->AddCoin(_coins);
    Scenes::Load(GlobalSceneName::InGame);
    // The popup layer outlasts the scene.
    Hide();
}

}  // namespace brisquel
