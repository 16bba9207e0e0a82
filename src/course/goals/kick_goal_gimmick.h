#pragma once

#include "course/goals/base_goal_gimmick.h"
#include "engine/core/task.h"

namespace brisquel {

/// The snowball that the player has kicked into a finale.
class GoalSnowBall : public Component {
public:
    /// Plays the finale, and wins the race.
    virtual Task SetMoveSnowBall() = 0;

protected:
    /// In degrees a second about its x axis.
    void SetSpin(float speed) { _spin = speed; }

private:
    void Update() override;

    float _spin = 0;
};

/// A finale that the player kicks its snowball into.
class KickGoalGimmick : public BaseGoalGimmick {
public:
    Object& KickTrn() const { return *_kickTrn; }
    /// Makes a copy of the carried snowball, with that much snow in it, this finale's ball.
    virtual GoalSnowBall& TakeOver(Object& ball, int level) = 0;

protected:
    using BaseGoalGimmick::BaseGoalGimmick;

private:
    friend struct FinaleBlueprint;

    /// On the ground, where the player stands to kick. It runs there from its lane in 1.5 seconds, and its ball lies
    /// up to 3.5 further on.
    Ref<Object> _kickTrn;
};

}  // namespace brisquel
