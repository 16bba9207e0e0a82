#pragma once

#include "racer/states/field_state.h"

namespace brisquel {

/// Inside a needle trap, which slows the racer and rubs snow off its ball. The trap's effect starts and ends it.
class NeedleTrapState : public FieldState {
public:
    void Init(const StateArguments& arguments, CharacterStateType type) override;
    void OnStart() override;
    void OnUpdate(Vec2 direction) override;
    void OnEnd() override;

private:
    void Animate();
    void TouchItem(Object& object);
    void LeaveItem(Object& object);
    void RubSnowOff();

    /// The needles have reached the body, and not only the ball.
    bool _isHittingPlayer = false;
    bool _isMoving = false;
};

}  // namespace brisquel
