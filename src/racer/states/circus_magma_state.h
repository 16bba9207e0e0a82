#pragma once

#include "racer/states/road_states.h"

namespace brisquel {

/// Building a road while balancing on top of the snowball, for as long as that lasts.
class CircusMagmaState : public RoadState {
public:
    CircusMagmaState() : RoadState("circus_magma_gimmick_move_speed", "circus_magma_gimmick_consume_distance") {}

    void Init(const StateArguments& arguments, CharacterStateType type) override;
    void OnStart() override;
    void OnEnd() override;

private:
    void Animate(Vec2 direction) override;
    void Advance(float offset) override;
    /// Puts the ball on the track there, and the racer on the ball.
    void BalanceAt(Vec3 position);
    void StepDown();

    /// The height of the track.
    float _defaultPosY = 0;
};

}  // namespace brisquel
