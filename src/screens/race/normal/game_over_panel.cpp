/*
 * Offers three ways on from a lost race: retry with the plain coins, retry with multiplied coins
 * after a video, or skip the stage after a video. All of them meet in Settle, which pays once,
 * moves the stage on for a skip and then signals the owner.
 */
#include "screens/race/normal/game_over_panel.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/popup/kd_popup_manager.h"
#include "framework/service.h"
#include "screens/normal_mode.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/stage_service.h"

namespace brisquel {

void GameOverPanel::Init(const StageOrderDTO& order) {
    KDPopupManager::I()->ShowWallet();
    const int multiplier = Service::Param()->GetInt("gameover_get_normal_coin_mult");
    _coinCount = order.Coin;
    // Worked out once and captured below, so the amount paid is the amount displayed.
    const int multiplied = NormalMode::MultiplyCoins(_coinCount, multiplier);
    _multText->SetText(fmt::format("= x{}", multiplier));
    _multCoinText->SetText(std::to_string(multiplied));

    NormalMode::OnTap(*_nextBtn, *this, [this] { Settle(_coinCount, Way::Retry); });
    NormalMode::OnSpendingTap(*_addCoinBtn, *this, [this, multiplied] {
        NormalMode::PlayVideo(*this, RewardType::LoseCoin, [this, multiplied] { Settle(multiplied, Way::Retry); });
    });
    NormalMode::OnSpendingTap(*_skipLevelBtn, *this, [this] {
        NormalMode::PlayVideo(*this, RewardType::SkipLevel, [this] { Settle(_coinCount, Way::Skip); });
    });
}

void GameOverPanel::Settle(int coins, Way way) {
    // The first way to arrive wins; a video that ends after another choice pays nothing.
    if (std::exchange(_isSettled, true)) return;
    for (const Ref<Button>& button : {_nextBtn, _addCoinBtn, _skipLevelBtn}) button->SetEnabled(false);

    const SaveBatch batch;
    Service::Player()->AddCoin(coins);
    // A retry leaves the stage untouched.
    if (way == Way::Skip) {
        Service::Stage()->ResetNowStage();
        NormalMode::AdvanceStage();
    }
    // Emitted last, so listeners find the coins and the stage already updated.
    NextAction.Emit();
}

}  // namespace brisquel
