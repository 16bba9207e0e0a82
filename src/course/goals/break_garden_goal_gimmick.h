#pragma once

#include <vector>

#include "course/goals/kick_goal_gimmick.h"
#include "engine/tween/tween.h"

namespace brisquel {

/// One stone garden, whose pieces can be blown away one after another.
class GardenObject : public Component {
public:
    void Show();
    int MaxModelCount() const { return static_cast<int>(_modelArr.size()); }
    /// Blows the next piece away, if one is left.
    void AddExplosionForce(Vec3 impactPosition);

private:
    friend struct GardenBlueprint;

    void SetupModelArr();

    /// Every mesh on and below it is a piece, in the tree's order, unless its object has "base" in its name.
    Ref<Object> _modelRoot;

    std::vector<Ref<Object>> _modelArr;
    int _currentImpactModelIndex = 0;
};

/// The rival's stone garden, which the kicked ball grinds down while the goal gauge fills.
class BreakGardenGoalGimmick final : public KickGoalGimmick {
public:
    BreakGardenGoalGimmick() : KickGoalGimmick(GoalGimmickType::BreakGarden) {}

    void Init() override;
    void HomeInit() override { ShowGarden(0); }
    GoalSnowBall& TakeOver(Object& ball, int level) override;

    Object& SnowBallDest() const { return *_snowBallDest; }
    void ActivateSnowEffect(bool isActive) { _snowEffect->SetActive(isActive); }
    void SetShakeGarden();
    /// Stops the breaking as well.
    void StopShakeGarden();
    /// Breaks piece after piece, at a pace that takes nearly `maxTime` for them all.
    void PlayImpactAnimation(float maxTime);
    /// A copy of "Hybrid/Effect/GardenFire" somewhere in the garden.
    void CreateFireEffect();

private:
    friend struct GardenBlueprint;

    void ShowGarden(int index);
    Task BreakPieces(float interval);

    /// Where the ball stops, in front of the garden.
    Ref<Object> _snowBallDest;
    /// The middle of the garden's ground.
    Ref<Object> _gardenTrn;
    /// What the pieces fly away from.
    Ref<Object> _impactPoint;
    /// The spray of the grinding ball; inactive until then.
    Ref<Object> _snowEffect;
    /// Five of them, all inactive.
    std::vector<Ref<GardenObject>> _gardenModelList;

    Ref<GardenObject> _currentGardenObject;
    Tween _rotSequence;
    Routine _breaking;
};

class BreakGardenSnowBall final : public GoalSnowBall {
public:
    void Init(int level, BreakGardenGoalGimmick& gimmick);
    Task SetMoveSnowBall() override;

private:
    Task BurstOnShield();
    Task Grind();

    Ref<BreakGardenGoalGimmick> _goalGimmick;
    int _level = 0;
};

}  // namespace brisquel
