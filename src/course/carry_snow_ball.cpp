/*
 * Decides who falls when a racer's snowball touches another racer. `Init` stores the owner and
 * listens to the trigger beside it; a contact leads to `Attack`, which compares the two and puts
 * the lighter one into `FallDown`.
 */
#include "course/carry_snow_ball.h"

#include "course/race_feedback.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "framework/service.h"
#include "racer/character_presenter.h"
#include "services/mission_service.h"

namespace brisquel {

void CarrySnowBall::Init(CharacterModel& model) {
    _model = model;
    GetObject().Get<Collider>()->Entered().Subscribe(*this, [this](Collider& other) {
        if (CharacterPresenter* racer = CharacterPresenter::Of(other.GetObject())) Attack(racer->Model());
    });
}

void CarrySnowBall::Attack(CharacterModel& other) {
    // A racer in any other state, such as one already down, can neither knock over nor be knocked
    // over.
    if (!_model->IsIn(CharacterStateType::Normal) || !other.IsIn(CharacterStateType::Normal)) return;
    // Metal outweighs any amount of snow, and equals other metal.
    const auto weight = [](const CharacterModel& racer) {
        const bool isMetal = racer.SkillType == CharacterSkillType::Metal;
        // Pairs compare by their first part, then by the second: (true, 0) beats (false, 500), and
        // (false, 30) beats (false, 12). Metal gets a fixed 0 so that two such racers tie whatever
        // they carry.
        return std::pair(isMetal, isMetal ? 0 : racer.SnowCount.Value());
    };
    // A tie leaves both standing, which also covers a ball that touches its own racer.
    if (weight(*_model) > weight(other)) {
        SetEnemyFallDown(other);
    } else if (weight(*_model) < weight(other)) {
        _model->SetState(CharacterStateType::FallDown);
    }
}

void CarrySnowBall::SetEnemyFallDown(CharacterModel& other) {
    other.SetState(CharacterStateType::FallDown);
    if (!_model->IsPlayer) return;
    RaceFeedback::Thump();
    RaceFeedback::Hit();
    Service::Mission()->AddMissionProgressByCount(MissionType::KillEnemyCount, 1);
}

}  // namespace brisquel
