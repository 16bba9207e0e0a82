#pragma once

#include <optional>

#include "racer/character_movement.h"
#include "racer/states/base_state.h"

namespace brisquel {

/// What the two states share in which a racer runs over its field: moving, and entering its own gimmick.
class FieldState : public BaseState {
public:
    void Init(const StateArguments& arguments, CharacterStateType type) override;
    void OnStart() override;
    void OnEnd() override;

protected:
    /// One frame of running, with the player's footsteps, or of standing for no input.
    void Move(Vec2 direction, float speedRate);
    /// Adds the way since the last call to the count, and is true each time that has reached `distance`.
    bool HasCovered(float distance);

private:
    std::optional<CharacterMovement> _movement;
    float _snowDistance = 0;
    Vec3 _prevPos;
};

}  // namespace brisquel
