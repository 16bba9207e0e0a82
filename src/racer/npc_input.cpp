/*
 * Steers an opponent by keeping one destination point and turning it into a direction on request.
 * Update moves that point on, from random spots on the field to the start of the gimmick once
 * enough snow is gathered. Each return to the Normal state starts over with a new point and a new
 * snow goal.
 */
#include "racer/npc_input.h"

#include "course/character_manager.h"
#include "course/field.h"
#include "course/gimmicks/base_gimmick.h"
#include "engine/core/random.h"
#include "racer/character_presenter.h"

namespace brisquel {
namespace {

// Being a square, it counts about 0.7 units from the point as arrived.
constexpr float ArrivalDistanceSquared = 0.5f;

}  // namespace

int NpcInput::DrawResearchLevel(const CharacterModel& model) {
    return Random::Range(model.NpcDto.ResearchMinSnowCount, model.NpcDto.ResearchMaxSnowCount);
}

bool NpcInput::IsReadyToBuild(const CharacterModel& model, int researchLevel) {
    if (model.IsHomeChara || !model.CurrentGimmick || model.SnowCount.Value() < researchLevel) return false;
    const CharacterPresenter* player = CharacterManager::I()->GetPlayerPresenter();
    // With a limit of 2 and the player on field 3, an opponent on field 4 may build, as 1 < 2, but
    // one on field 5 waits.
    return !player || model.FieldLevel.Value() - player->Model().FieldLevel.Value() < model.NpcDto.NextGimmickMoveLimit;
}

void NpcInput::Init(CharacterModel& model) {
    _model = model;
    StartOver();
    model.CurrentStateType.OnChange(*this, [this](CharacterStateType type) {
        if (type == CharacterStateType::Normal) StartOver();
    });
}

Vec2 NpcInput::GetDirection() const {
    constexpr Vec2 Forward{0, 1};
    switch (_model->CurrentStateType.Value()) {
        case CharacterStateType::Normal:
            return _model->CurrentField ? _model->CurrentField->DirectionTo(GetObject().Position(), _destination)
                                        : Vec2();
        case CharacterStateType::Gondora:
        case CharacterStateType::UpperLift:
        case CharacterStateType::LowerLift: return Forward;
        // In the remaining states the opponent pushes on while it has snow and turns back once it
        // has none.
        default: return _model->HasSnow() ? Forward : -Forward;
    }
}

void NpcInput::Update() {
    const Vec3 way = WithY(_destination - GetObject().Position(), 0);
    if (IsReadyToBuild(*_model, _moveToGimmickSnowLevel)) {
        _destination = _model->CurrentGimmick->StartTransform().Position();
    } else if (glm::dot(way, way) <= ArrivalDistanceSquared) {
        ChooseFieldPoint();
    }
}

void NpcInput::StartOver() {
    ChooseFieldPoint();
    _moveToGimmickSnowLevel = DrawResearchLevel(*_model);
}

void NpcInput::ChooseFieldPoint() {
    // Without a field the old destination stays.
    if (_model->CurrentField) _destination = _model->CurrentField->GetRandomWalkablePoint();
}

}  // namespace brisquel
