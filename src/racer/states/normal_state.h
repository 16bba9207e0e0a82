#pragma once

#include "racer/states/field_state.h"

namespace brisquel {

/// Running freely over a field: rolling up snow, and picking up what lies there.
class NormalState : public FieldState {
public:
    void Init(const StateArguments& arguments, CharacterStateType type) override;
    void OnStart() override;
    void OnUpdate(Vec2 direction) override;
    void OnEnd() override;

private:
    void BindTriggers();
    void BindHybridTriggers();
    void ShowRolling(bool isRolling);
    void TouchItem(Object& object);
    void PassGate(Object& object);
    void TakeBonusCoin(Object& coin);
    void PullIn(const Object& coin);
    Task Respawn(Ref<Object> coin);

    float _snowIncreaseDistance = 0;
    int _coinGetCount = 0;
    float _coinRespawnInteral = 0;
    /// Runs while the last coin's sound is too fresh for another.
    Routine _coinSoundStream;
};

}  // namespace brisquel
