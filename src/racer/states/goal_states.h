#pragma once

#include "engine/core/task.h"
#include "racer/states/base_state.h"

namespace brisquel {

class GoalSnowBall;
class KickGoalGimmick;

/// Over the line without a finale: the player has won, or an opponent has.
class GoalState : public BaseState {
public:
    void OnStart() override;

private:
    Task GoalAsync();
};

/// The player's run-up and kick, after which the kicked ball plays the finale.
class KickGoalState : public BaseState {
protected:
    /// Starts the finale. On the way the ball gains one snow every `interval` seconds, `count` times.
    void StartRunUp(float interval, int count);

private:
    Task GainSnow(float interval, int count);
    Task RunUpAndKick();
    GoalSnowBall& CreateSnowBall(KickGoalGimmick& finale);
};

class GoalNormalState : public KickGoalState {
public:
    void OnStart() override;
};

class GoalBreakGardenState : public KickGoalState {
public:
    void OnStart() override;
};

/// The player on top of the podium, and the first two opponents below it.
class VictoryStandGoalState : public BaseState {
public:
    void OnStart() override;
};

}  // namespace brisquel
