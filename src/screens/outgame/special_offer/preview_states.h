#pragma once

#include "engine/core/task.h"
#include "screens/outgame/special_offer/preview_character.h"

namespace brisquel {

/// Both outlive the states and effects that are handed them.
struct PreviewCharacterInfo {
    PreviewCharacterView& View;
    PreviewCharacterModel& Model;
};

/// Hands the model each gimmick that the racer touches on the field or on a gimmick.
void BindTriggerGimmick(const Owner& owner, PreviewCharacterInfo racer);

class PreviewCharacterStateBase : protected PreviewCharacterInfo {
public:
    explicit PreviewCharacterStateBase(PreviewCharacterInfo racer) : PreviewCharacterInfo(racer) {}
    virtual ~PreviewCharacterStateBase() = default;

    virtual void OnStateEnter() {}
    /// Each fixed step. Unless overridden, it rolls the ball.
    virtual void OnStateUpdate();
    virtual void OnStateExit() {}
};

class StandbyPreviewCharacterState final : public PreviewCharacterStateBase {
public:
    using PreviewCharacterStateBase::PreviewCharacterStateBase;

    void OnStateEnter() override { Model.ChangeState(PreviewCharacterStateType::Field); }
};

/// Patrols until the ball is full, then heads for the next section.
class FieldPreviewCharacterState final : public PreviewCharacterStateBase {
public:
    using PreviewCharacterStateBase::PreviewCharacterStateBase;

    void OnStateEnter() override;
    void OnStateUpdate() override;
    void OnStateExit() override { View.ResetAgent(); }

private:
    Vec3 ChooseTarget();
    void CountSnow();

    std::size_t _currentPointIndex = 0;
    Vec3 _prevPos;
    float _snowDistance = 0;
};

/// The gimmick's effect moves the racer meanwhile.
class GimmickPreviewCharacterState final : public PreviewCharacterStateBase {
public:
    using PreviewCharacterStateBase::PreviewCharacterStateBase;
};

/// Walks on a little, and starts the demo over.
class FinishedPreviewCharacterState final : public PreviewCharacterStateBase {
public:
    using PreviewCharacterStateBase::PreviewCharacterStateBase;

    void OnStateEnter() override;
    void OnStateUpdate() override;

private:
    Vec3 _afterPosition;
};

/// What one kind of gimmick does to the racer.
class PreviewGimmickEffectBase : public Owner, protected PreviewCharacterInfo {
public:
    explicit PreviewGimmickEffectBase(PreviewCharacterInfo racer) : PreviewCharacterInfo(racer) {}
    virtual ~PreviewGimmickEffectBase() = default;

    virtual void OnEffectInvocating(PreviewGimmickBase& gimmick) = 0;
};

/// From the foot, walks the racer up while a full ball is spent in ten equal stretches; at the top, finishes the lap.
class StairsPreviewGimmickEffect final : public PreviewGimmickEffectBase {
public:
    using PreviewGimmickEffectBase::PreviewGimmickEffectBase;

    void OnEffectInvocating(PreviewGimmickBase& gimmick) override;

private:
    void OnArrivedToStartPosition(StairsPreviewGimmick& stairs);
    void OnArrivedToEndPosition();
    Task OnUpdate(Ref<StairsPreviewGimmick> stairs);
    void CheckSnowBallLevel(const StairsPreviewGimmick& stairs);

    Routine _climb;
    float _snowDistance = 0;
};

}  // namespace brisquel
