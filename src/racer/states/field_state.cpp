/*
 * Moves a racer over its field through a CharacterMovement and lets it into a gimmick from the
 * start trigger. The movement is built in Init, started on the current field in OnStart and
 * stopped in OnEnd, so derived states must call these base versions. They call Move each frame and
 * use HasCovered to turn distance run into snow.
 */
#include "racer/states/field_state.h"

#include "course/field.h"
#include "course/gimmicks/base_gimmick.h"
#include "course/in_game_tag_name.h"
#include "course/race_feedback.h"
#include "engine/physics/collider.h"
#include "racer/character_input.h"

namespace brisquel {

void FieldState::Init(const StateArguments& arguments, CharacterStateType type) {
    BaseState::Init(arguments, type);
    _movement.emplace(arguments);
    // Staying rather than entering: a racer may already be at the start when it gets up from a fall.
    Listen(Body().Stayed(), InGameTagName::Start, [this](Object& start) {
        const BaseGimmick* gimmick = start.GetInParents<BaseGimmick>();
        // Starts of other gimmicks are ignored, so a racer can enter its current one alone.
        if (gimmick && gimmick == _model->CurrentGimmick.Get()) EnterGimmick(*gimmick);
    });
}

void FieldState::OnStart() {
    _snowDistance = 0;
    _movement->OnStart(*_model->CurrentField, 1);
}

void FieldState::OnEnd() {
    if (_model->IsPlayer) RaceFeedback::SetWalking(false);
    _movement->OnEnd();
}

void FieldState::Move(Vec2 direction, float speedRate) {
    if (HasInput(direction)) {
        RollSnowBall();
        _movement->Move(direction, speedRate);
    }
    if (_model->IsPlayer) RaceFeedback::SetWalking(HasInput(direction));
}

bool FieldState::HasCovered(float distance) {
    const Vec3 position = _transform->Position();
    // The exchange stores the new position and yields the old one. For a distance of 2 and steps
    // of 0.75, the third call reaches 2.25 and returns true; the extra 0.25 is dropped.
    _snowDistance += glm::distance(std::exchange(_prevPos, position), position);
    if (_snowDistance < distance) return false;
    _snowDistance = 0;
    return true;
}

}  // namespace brisquel
