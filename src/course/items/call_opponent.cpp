/*
 * Brings opponents back into the player's reach when the effect is invoked. Each opponent that can
 * be called gets its own task, which parks it in the Void state for a frame, tries to pull it
 * forward and otherwise takes it off what it was building. It then returns to Normal, wherever it
 * ended up.
 */
#include "course/items/call_opponent.h"

#include "course/character_manager.h"
#include "course/field.h"
#include "course/gimmicks/base_gimmick.h"
#include "course/in_game_utility.h"
#include "racer/character_presenter.h"

namespace brisquel {
namespace {

/// How far into the player's field a called opponent appears.
constexpr float ArrivalDepth = 2;
/// How far before its start point an opponent is put that was taken off its gimmick.
constexpr float SetBack = 0.5f;

bool CanBeCalled(const CharacterModel& opponent) {
    using enum CharacterStateType;
    constexpr std::array Rides{Gondora, SkiJump, Trolley, UpperLift, LowerLift};
    return opponent.CurrentGimmick && std::ranges::count(Rides, opponent.CurrentStateType.Value()) == 0;
}

void PutBackOnField(CharacterPresenter& opponent) {
    // The gimmick's start lies at the edge it is entered from, so the racer is set half a unit
    // back and then clamped to its field.
    const Vec3 start = opponent.Model().CurrentGimmick->StartTransform().Position();
    opponent.GetObject().SetPosition(opponent.Model().CurrentField->Clamp(start - Axis::Forward * SetBack));
}

bool IsBuilding(const CharacterModel& opponent) {
    using enum CharacterStateType;
    constexpr std::array Gimmicks{Bridge, SkateWater, SkateMagma, CircusMagma, Stair, Slope};
    return std::ranges::count(Gimmicks, opponent.CurrentStateType.Value()) > 0;
}

void ForceClearGimmick(const CharacterModel& opponent, int level) {
    // At level 3 this clears gimmicks 0, 1 and 2, and leaves the one on the new field to be built.
    for (int passed = 0; passed < level; ++passed) opponent.MyGimmickList[passed]->OnForcedClear();
}

}  // namespace

void CallOpponentEffect::OnInvokeEffect(ItemBase&) {
    for (const Ref<CharacterPresenter>& racer : CharacterManager::I()->CharacterList()) {
        if (racer->Model().CharacterID != Model().CharacterID && CanBeCalled(racer->Model())) Run(Call(racer));
    }
}

Task CallOpponentEffect::EffectEndCondition(Ref<ItemBase>) {
    // The wait lasts one frame for each racer there can be, and a further touch during it starts
    // no new run.
    co_await WaitFrames(CharacterManager::I()->MaxCharacterCount());
}

Task CallOpponentEffect::Call(Ref<CharacterPresenter> opponent) {
    // This has to be read before the state becomes Void, which would hide what the opponent was
    // doing.
    const bool wasBuilding = IsBuilding(opponent->Model());
    opponent->Model().SetState(CharacterStateType::Void);
    opponent->Model().SetSnowTrailDrawing(false);
    co_await NextFrame();
    // Being pulled forward takes precedence. An opponent that was neither pulled nor building
    // keeps its place.
    if (!TryPullForward(*opponent) && wasBuilding) PutBackOnField(*opponent);
    opponent->Model().SetState(CharacterStateType::Normal);
}

bool CallOpponentEffect::TryPullForward(CharacterPresenter& opponent) {
    CharacterModel& model = opponent.Model();
    const int level = Model().FieldLevel.Value();
    // Only opponents on an earlier field qualify, and the level must be a valid index into the
    // gimmick list: with 5 gimmicks, level 5 is refused. Both checks come before the draw, so an
    // opponent that fails them uses up no random number.
    if (model.FieldLevel.Value() >= level || level >= std::ssize(model.MyGimmickList)) return false;
    if (!InGameUtility::IsWinningProbabilityDrawing(model.NpcDto.ChaseProbability)) return false;

    // The field is changed first because the new position is taken from the model's current field
    // and gimmick.
    model.SetField(level);
    model.ResetSnowCount();
    ForceClearGimmick(model, level);
    const float laneX = model.CurrentGimmick->StartTransform().Position().x;
    // The x comes from the opponent's own lane and the rest from the field, so opponents called
    // together arrive side by side.
    opponent.GetObject().SetPosition(WithX(model.CurrentField->GetObject().Position(), laneX) +
                                     Axis::Forward * ArrivalDepth);
    return true;
}

}  // namespace brisquel
