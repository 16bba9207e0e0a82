/*
 * Places a racer at its gimmick's start, watches for it backing out, and sends it on when it is
 * within the end point. The end is found by the trigger listener from Init, while derived states
 * have to call CheckCenter and CheckReturn as they move.
 */
#include "racer/states/gimmick_state.h"

#include "course/gimmicks/base_gimmick.h"
#include "course/in_game_tag_name.h"
#include "course/items/call_opponent.h"
#include "engine/physics/collider.h"

namespace brisquel {

void GimmickState::Init(const StateArguments& arguments, CharacterStateType type) {
    BaseState::Init(arguments, type);
    Listen(Body().Stayed(), InGameTagName::End, [this](Object& end) {
        if (end.IsWithin(Gimmick().EndTransform())) ReachEnd();
    });
}

void GimmickState::OnStart() {
    _model->SetSnowTrailDrawing(false);
    // Takes x and z from the start point but keeps the racer's own height.
    _transform->SetPosition(WithY(Gimmick().StartTransform().Position(), _transform->Position().y));
}

void GimmickState::CheckCenter() {
    if (!_model->IsPlayer || Gimmick().ShouldPassedThroughCenter()) return;
    if (_transform->Position().z < Gimmick().CenterPosZ()) return;
    EnterItem(*_model->CallOpponentItem);
    Gimmick().PassThroughCenter();
}

void GimmickState::CheckReturn() {
    if (_transform->Position().z < Gimmick().StartPosZ() - BaseGimmick::ReturnDistance) ResumeRunning();
}

// With a limit of 10, a racer at 12 is put back to 10 and one at 8 is left alone.
void GimmickState::HoldBackAt(float z) {
    const Vec3 position = _transform->Position();
    if (position.z > z) _transform->SetPosition(WithZ(position, z));
}

void GimmickState::ReachEnd() {
    // Here the racer loses its snow but stays in this state, and the end wall is not raised.
    if (IsDisableNpcGoal()) return _model->ResetSnowCount();
    Gimmick().EndWall().SetActive(true);
    if (Gimmick().AfterGimmick()) {
        EnterAfterGimmick();
    } else {
        EnterNextField();
    }
}

}  // namespace brisquel
