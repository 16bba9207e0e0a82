#pragma once

#include <vector>

#include "course/goals/kick_goal_gimmick.h"
#include "engine/scene/template.h"

namespace brisquel {

class MeshRenderer;
class WorldText;

/// One block of the normal finale's row, which shows a reward multiplier.
class RateCube : public Component {
public:
    /// Gives it its rate, and one of the materials "Materials/RateCube/RateCube0" to "RateCube4".
    void Init(int index);
    float Rate() const { return _rate; }

private:
    friend struct FinaleBlueprint;

    Ref<MeshRenderer> _renderer;
    Ref<WorldText> _rateText;

    float _rate = 1;
};

/// A row of rate cubes: the more snow the kicked ball has, the further it rolls and the higher the reward.
class NormalGoalGimmick final : public KickGoalGimmick {
public:
    static constexpr int MaxCount = 10;

    NormalGoalGimmick() : KickGoalGimmick(GoalGimmickType::Normal) {}

    void Init() override;
    GoalSnowBall& TakeOver(Object& ball, int level) override;

    Object& StartMoveTrn() const { return *_startMoveTrn; }
    /// The cube that a ball of that level reaches. Its rate becomes the stage's bonus rate.
    Object& GetRateCubeDest(int level);

private:
    friend struct FinaleBlueprint;

    /// Its root has the `RateCube`, and a z scale that is the cube's length. The ball, 0.8 across by then, comes to
    /// rest with its centre 1 above that root. In the last cube's place stands "Prefabs/SuperGoal", 0.28 higher, and
    /// as long as its own root's z scale.
    Template _rateCube;
    /// Where the first cube's root goes.
    Ref<Object> _rateCubeRoot;
    /// On the ground, between the kicked ball and the first cube.
    Ref<Object> _startMoveTrn;

    std::vector<Ref<RateCube>> _rateCubeList;
};

class NormalGoalSnowBall final : public GoalSnowBall {
public:
    void Init(int level, NormalGoalGimmick& gimmick);
    Task SetMoveSnowBall() override;

private:
    Ref<NormalGoalGimmick> _goalGimmick;
    int _level = 0;
};

/// Swings its object from side to side, like a searchlight.
class SuperGoalLight : public Component {
private:
    void Start() override;
};

}  // namespace brisquel
