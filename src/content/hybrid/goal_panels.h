#pragma once

namespace brisquel {

class DefenceShieldPanel;
class GoalRewardPanel;
class InGameManager;
class Object;
class VictoryPanel;

/// The three panels of the stone-garden finale.
struct GoalPanelsBlueprint {
    /// Hidden, and handed to `race`.
    static void Build(Object& canvas, InGameManager& race);

private:
    static VictoryPanel& AddVictory(Object& canvas);
    static DefenceShieldPanel& AddShield(Object& canvas);
    static GoalRewardPanel& AddReward(Object& canvas);
    static void AddGauge(GoalRewardPanel& panel);
    static void AddPopUp(GoalRewardPanel& panel);
};

}  // namespace brisquel
