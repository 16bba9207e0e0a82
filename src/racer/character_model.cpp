/*
 * Holds the data that a racer's states share and answers their questions about snow and speed. The
 * state type, the snow count and the field level are observables, so others can act when they
 * change. The running speed, the turning speed and the snow distances come from an opponent's own
 * record, from the player's upgrades if there are any, or else from the tuning parameters. States
 * have to be registered before the first switch, because the lookup throws for a type it doesn't
 * hold.
 */
#include "racer/character_model.h"

#include "course/field.h"
#include "course/gimmicks/base_gimmick.h"
#include "course/items/speed_up_item_effect.h"
#include "course/race_feedback.h"
#include "course/stage_manager.h"
#include "data/master/character.h"
#include "engine/render/ribbon.h"
#include "framework/service.h"
#include "racer/character_trail_modifier.h"
#include "services/parameter_service.h"

namespace brisquel {

CharacterModel::CharacterModel() = default;

CharacterModel::~CharacterModel() = default;

void CharacterModel::SetState(CharacterStateType type) {
    // Both pointers are swapped before the type is set, because the observers use them to end one
    // state and start the other. For an unregistered type, `at` throws before anything has
    // changed.
    PreviousState = std::exchange(CurrentState, _stateDic.at(type));
    CurrentStateType.Set(type);
}

void CharacterModel::AddItemEffect(ItemType type, std::unique_ptr<ItemsEffectBase> effect) {
    _itemDic[type] = std::move(effect);
}

void CharacterModel::SetInvokeItemEffect(ItemType type, ItemBase& item) {
    if (const auto found = _itemDic.find(type); found != _itemDic.end()) found->second->OnInvokeItemEffect(item);
}

void CharacterModel::SetCharaDto(const CharacterDTO* record) {
    CurrentCharaDto = record;
    // A name that matches no skill gives None rather than an error.
    SkillType =
        EnumExt::FromName<CharacterSkillType>(record ? record->SkillType : "").value_or(CharacterSkillType::None);
}

void CharacterModel::SetTrailActive(bool isActive) {
    if (TrailModifier) TrailModifier->SetTrailActive(isActive);
}

void CharacterModel::SetSnowTrailDrawing(bool isDrawing) {
    if (SnowMeshTrailUpdater) SnowMeshTrailUpdater->SetDrawing(isDrawing);
}

void CharacterModel::SetField(int level) {
    const Ref<Field> field = StageManager::I()->FieldAt(level);
    if (!field) return;
    CurrentField = field;
    // The list is shorter than the course: with 5 gimmicks, levels 0 to 4 have one and level 5,
    // the goal field, has none. Field and gimmick are replaced before the level is set, so its
    // observers already see the new ones.
    CurrentGimmick = level < std::ssize(MyGimmickList) ? MyGimmickList[level] : nullptr;
    FieldLevel.Set(level);
}

void CharacterModel::SetLimitSnowCount() {
    if (!IsPlayer) {
        LimitSnowCount = NpcDto.LimitSnowCount;
    } else {
        LimitSnowCount = PlayerParam ? PlayerParam->LimitSnowCount : Service::Param()->GetInt("limit_snow_count");
    }
}

void CharacterModel::PlusLimitSnowCount() {
    LimitSnowCount = SaturatingAdd(LimitSnowCount, Service::HybridParam()->GetInt("boost_snow_max_up_count"));
}

void CharacterModel::IncreaseSnowCount() {
    // A count that SetSnowCount put above the limit is left alone, not cut back: with a limit of
    // 10, 9 becomes 10 and 12 stays 12.
    if (SnowCount.Value() < LimitSnowCount) SnowCount.Set(SnowCount.Value() + 1);
}

void CharacterModel::DecreaseSnowCount() {
    if (!HasSnow()) return;
    if (IsPlayer) RaceFeedback::SnowSpent();
    SnowCount.Set(SnowCount.Value() - 1);
}

bool CharacterModel::IsSpeedUp() const {
    const auto found = _itemDic.find(ItemType::SpeedUp);
    const auto* effect = found == _itemDic.end() ? nullptr : dynamic_cast<SpeedUpItemEffect*>(found->second.get());
    // A boost and the item don't add up, since the rate is applied once whichever of them is
    // active.
    return IsBoosting || (effect && effect->IsSpeedUp());
}

float CharacterModel::AdjustMovingSpeed(float speed) const {
    return IsSpeedUp() ? speed * Service::Param()->GetParam("move_speedup_rate") : speed;
}

float CharacterModel::GetMovingSpeed(std::string_view keyword) const {
    if (!IsPlayer) return NpcDto.MoveSpeed;
    return AdjustMovingSpeed(PlayerParam ? PlayerParam->MoveSpeed : Service::Param()->GetParam(keyword));
}

float CharacterModel::GetMovingSpeedAtGimmick(std::string_view keyword) const {
    // Neither the upgrades nor an opponent's record is consulted here.
    return AdjustMovingSpeed(Service::Param()->GetParam(keyword));
}

float CharacterModel::RotateSpeed() const {
    if (!IsPlayer) return NpcDto.RotateSpeed;
    return PlayerParam ? PlayerParam->RotateSpeed : Service::Param()->GetParam("rotate_speed");
}

float CharacterModel::SnowIncreaseDistance() const {
    if (!IsPlayer) return NpcDto.SnowIncreaseDistance;
    return PlayerParam ? PlayerParam->SnowIncreaseDistance : Service::Param()->GetParam("snow_increase_distance");
}

float CharacterModel::SnowReductionDistance() const {
    if (!IsPlayer) return NpcDto.SnowReductionDistance;
    return PlayerParam ? PlayerParam->SnowReductionDistance : Service::Param()->GetParam("snow_reduction_distance");
}

}  // namespace brisquel
