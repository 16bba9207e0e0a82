/*
 * Answers two questions about the race from the player's stage number and the current stage's
 * type. HybridStageService must therefore have set its stage before either is asked.
 */
#include "services/hybrid_in_game_service.h"

#include "framework/service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"

namespace brisquel {

bool HybridInGameService::IsShowStartRewardPanel() const {
    return Service::HybridPlayer()->CurrentStageNum() != 1 &&
           Service::HybridStage()->CurrentStageType() != HybridStageType::Bonus;
}

bool HybridInGameService::IsTimeLimitStage() const {
    const HybridStageType type = Service::HybridStage()->CurrentStageType();
    return type == HybridStageType::TimeAttack || type == HybridStageType::Bonus;
}

}  // namespace brisquel
