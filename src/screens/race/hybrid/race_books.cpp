/*
 * Writes the outcome of a hybrid race into the player services. ClearAction or LoseAction books
 * the result, and GrantRun pays what the stage service has counted for the run. The steps share
 * that service's counters, so a change made while booking shows up in the payment.
 */
#include "screens/race/hybrid/race_books.h"

#include "data/db_model.h"
#include "framework/service.h"
#include "platform/analytics_service.h"
#include "services/chara_service.h"
#include "services/exp_service.h"
#include "services/garden_service.h"
#include "services/hybrid_in_game_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/mission_service.h"
#include "services/parameter_service.h"

namespace brisquel {

void RaceBooks::ClearAction() {
    // Lives until the function returns, so it spans every change below.
    const SaveBatch batch;
    HybridPlayerService& player = *Service::HybridPlayer();
    HybridStageService& run = *Service::HybridStage();
    Service::HybridInGame()->IsReturnFromGame = true;
    if (run.CurrentStageType() == HybridStageType::Bonus) {
        Service::Analytics()->SendHybridBonusClearEvent(player.GardenLevel() - 1);
    } else {
        // Reported before the increment, so that the event carries the stage just won. A bonus
        // stage leaves the number alone.
        Service::Analytics()->SendHybridClearEvent(player.CurrentStageNum());
        player.InCreaseCurrentStageNum();
    }
    if (ExpService::IsEnabled() && run.IsApplyPack()) ++run.CurrentPackCount;
    player.ResetLoseStreakCount();
    player.PlusShieldCount(run.CurrentShieldCount);
    Service::Mission()->AddMissionProgressByCount(MissionType::WinRaceCount, 1);
    Service::Mission()->AddMissionProgressByCharacter(Service::Chara()->CurrentCharaID());
}

void RaceBooks::LoseAction() {
    Service::HybridInGame()->IsReturnFromGame = true;
    Service::Analytics()->SendHybridLoseEvent(Service::HybridPlayer()->CurrentStageNum());
    // Coins are kept after a loss but stones are not: a GrantRun that follows passes a stone count
    // of 0.
    Service::HybridStage()->CurrentStoneCount = 0;
    Service::HybridPlayer()->AddLoseStreakCount();
}

void RaceBooks::GrantRun() {
    const SaveBatch batch;
    const HybridStageService& run = *Service::HybridStage();
    Service::HybridPlayer()->AddCoin(run.CurrentCoinCount);
    if (ExpService::IsEnabled()) {
        // The experience is a fixed amount per stage, whatever was collected in the run.
        Service::Exp()->CalculateExp(Service::HybridParam()->GetInt("get_exp_count_per_stage"));
    } else {
        Service::Garden()->CalculateStone(run.CurrentStoneCount);
    }
}

}  // namespace brisquel
