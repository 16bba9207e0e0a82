#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "course/items/item_type.h"
#include "data/master/npc.h"
#include "engine/core/observable.h"
#include "racer/character_skill_type.h"
#include "racer/character_state_type.h"
#include "services/hybrid_player_param.h"

namespace brisquel {

class BaseGimmick;
class CallOpponentItem;
class CharacterInput;
class CharacterTrailModifier;
class Field;
class IState;
class ItemBase;
class ItemsEffectBase;
class NeedleTrapItem;
class Ribbon;
class ShortCutItem;
struct CharacterDTO;
struct ItemDTO;

/// The data of one racer, and the rules for snow and speed that all its states share. Owned by its presenter.
class CharacterModel : public Referable {
public:
    static constexpr int PlayerId = 0;

    CharacterModel();
    ~CharacterModel();

    void AddState(CharacterStateType type, IState& state) { _stateDic[type] = &state; }
    /// The observers of `CurrentStateType` end the old state and start the new one before this returns.
    void SetState(CharacterStateType type);
    bool IsIn(CharacterStateType type) const { return CurrentStateType.Value() == type; }

    void AddItemEffect(ItemType type, std::unique_ptr<ItemsEffectBase> effect);
    void SetInvokeItemEffect(ItemType type, ItemBase& item);

    /// Also takes the skill from the record. Either record may be null.
    void SetCharaDto(const CharacterDTO* record);
    void SetItemDto(const ItemDTO* record) { CurrentItemDto = record; }
    void SetTrailActive(bool isActive);
    /// Starts or stops the groove that the snowball leaves.
    void SetSnowTrailDrawing(bool isDrawing);

    /// Makes the course's field of that index, and the racer's own gimmick there, the current ones.
    void SetField(int level);

    void SetLimitSnowCount();
    void PlusLimitSnowCount();
    bool HasSnow() const { return SnowCount.Value() > 0; }
    void IncreaseSnowCount();
    void DecreaseSnowCount();
    /// Does not clamp.
    void SetSnowCount(int count) { SnowCount.Set(count); }
    void SetMaxSnowCount() { SnowCount.Set(LimitSnowCount); }
    void ResetSnowCount() { SnowCount.Set(0); }

    bool IsSpeedUp() const;
    float AdjustMovingSpeed(float speed) const;
    /// The running speed: the tuning value of that key, unless the racer has a record of its own.
    float GetMovingSpeed(std::string_view keyword) const;
    /// The same for every racer, but for the speed-up.
    float GetMovingSpeedAtGimmick(std::string_view keyword) const;
    float GetMovingTime(std::string_view keyword) const { return GetMovingSpeedAtGimmick(keyword); }
    /// In radians a second.
    float RotateSpeed() const;
    /// How far the racer runs for one snow.
    float SnowIncreaseDistance() const;
    /// How far it gets through a needle trap on one snow.
    float SnowReductionDistance() const;

    Observable<CharacterStateType> CurrentStateType{CharacterStateType::Ready};
    /// States are components of the racer's object, and end with it.
    IState* PreviousState = nullptr;
    IState* CurrentState = nullptr;
    Ref<CharacterInput> Input;

    bool IsPlayer = false;
    /// 0 for the player; 1, 2, ... for the opponents in lane order.
    int CharacterID = 0;
    std::string CharacterName;
    /// Runs about behind the home screen, where there is no race.
    bool IsHomeChara = false;
    /// All zero for the player.
    NpcDTO NpcDto;
    /// What the upgrades give the player of a hybrid race, in place of the tuning values.
    std::optional<HybridPlayerParam> PlayerParam;
    /// Null in the normal mode.
    const CharacterDTO* CurrentCharaDto = nullptr;
    const ItemDTO* CurrentItemDto = nullptr;
    CharacterSkillType SkillType = CharacterSkillType::None;

    Observable<int> SnowCount;
    int LimitSnowCount = 0;
    Ref<Ribbon> SnowMeshTrailUpdater;
    Ref<CharacterTrailModifier> TrailModifier;

    Observable<int> FieldLevel;
    Ref<Field> CurrentField;
    /// The gimmicks of the racer's own lane, one for each field before the goal field.
    std::vector<Ref<BaseGimmick>> MyGimmickList;
    /// Null on a field without one.
    Ref<BaseGimmick> CurrentGimmick;

    Ref<brisquel::CallOpponentItem> CallOpponentItem;
    /// The last of their kind that the racer touched.
    Ref<brisquel::ShortCutItem> ShortCutItem;
    Ref<brisquel::NeedleTrapItem> NeedleTrapItem;

    // The start boosts of a hybrid race.
    bool IsFastCollect = false;
    bool IsStartBoost = false;
    bool IsBoosting = false;

private:
    std::map<CharacterStateType, IState*> _stateDic;
    std::map<ItemType, std::unique_ptr<ItemsEffectBase>> _itemDic;
};

}  // namespace brisquel
