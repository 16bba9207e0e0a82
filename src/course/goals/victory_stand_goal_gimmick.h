#pragma once

#include "course/goals/base_goal_gimmick.h"

namespace brisquel {

/// A podium. The playing camera goes on following the player, who is put on it facing back down the course.
class VictoryStandGoalGimmick final : public BaseGoalGimmick {
public:
    VictoryStandGoalGimmick() : BaseGoalGimmick(GoalGimmickType::VictoryStand) {}

    Object& FirstPosTrn() const { return *_firstPosTrn; }
    Object& SecondPosTrn() const { return *_secondPosTrn; }
    Object& ThirdPosTrn() const { return *_thirdPosTrn; }
    void HideTrophy() { _trophyRoot->SetActive(false); }

private:
    friend struct FinaleBlueprint;

    /// The tops of the three steps.
    Ref<Object> _firstPosTrn;
    Ref<Object> _secondPosTrn;
    Ref<Object> _thirdPosTrn;
    /// Stands on the top step until the player does.
    Ref<Object> _trophyRoot;
};

}  // namespace brisquel
