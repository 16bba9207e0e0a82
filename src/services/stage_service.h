#pragma once

#include <deque>

#include "data/master/after_gimmick.h"
#include "data/master/animal.h"
#include "data/master/field.h"
#include "data/master/gimmick.h"
#include "data/master/stage.h"
#include "data/master/stage_order.h"
#include "services/play_timer.h"

namespace brisquel {

/// Chooses the normal mode's stage, and holds what must survive a reload of its scene. Nothing here is stored.
class StageService {
public:
    std::span<const StageDTO> Stages() const;
    std::span<const StageOrderDTO> StageOrders() const;

    /// The table's row; past its end, one made from tuning numbers.
    StageOrderDTO GetStageOrderDTOByPlayerStageNum(int stageNum) const;
    /// The order's own stage; failing that a random one, fresh and released if there is one. Null only when the
    /// table has no stages at all.
    const StageDTO* GetUnlockStageDTOByOrder(const StageOrderDTO& order) const;
    const StageDTO* GetUnlockStageDTO(int stageId) const;
    /// A released stage that has not been played lately; null when there is none.
    const StageDTO* RandomUnlockStageDTO() const;
    /// Whether the stage comes late enough in the order to be released for random play.
    bool IsStageOrderIsUnlockRandom(const StageDTO& stage) const;
    /// Notes the stage as played lately.
    void SetStageQueue(const StageDTO& stage);
    bool IsStageQueueContains(const StageDTO& stage) const;
    /// Ends the run, so that the next race chooses its stage anew.
    void ResetNowStage();

    void SetStartTime() { _playTimer.Start(); }
    /// Reports the time since `SetStartTime`.
    void SetPlayTime() const;

    /// An unknown id gives the table's first row, so these three are null only for an empty table.
    const FieldDTO* GetFieldDto(int id) const;
    const GimmickDTO* GetGimmickDto(int id) const;
    const AfterGimmickDTO* GetAfterGimmickDto(int id) const;
    /// Null for an unknown id.
    const AnimalDTO* GetAnimalDto(int id) const;

    /// The stage of the present run, kept through losses; null between runs.
    const StageDTO* NowStageDTO = nullptr;
    int GameOverCount = 0;
    /// Clears of stages past the end of the order.
    int OverPreparationCount = 0;
    /// The reward multiplier that the finale has earned.
    float BonusRate = 0;
    bool IsBoostStart = false;
    bool IsFirstStageAfterLaunch = true;
    bool ReturnHomeFromInGame = false;
    bool ReturnHomeFromSkin = false;

private:
    std::deque<int> _stageQueue;
    PlayTimer _playTimer;
};

}  // namespace brisquel
