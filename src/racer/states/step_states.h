#pragma once

#include <string_view>

#include "racer/states/gimmick_state.h"

namespace brisquel {

class StepGimmick;

/// Building a climb: whenever the racer brings snow to the last step, one more appears, and every so many cost a snow.
class StepState : public GimmickState {
public:
    void Init(const StateArguments& arguments, CharacterStateType type) override;

protected:
    /// The tuning key of the number of steps that one snow pays for.
    explicit StepState(std::string_view consumeKey) : _consumeKey(consumeKey) {}

    /// One frame up or down, at the speed of that tuning key and under that share of gravity.
    void Move(bool isForward, std::string_view speedKey, float gravityRate);
    void ClampPosition();

private:
    StepGimmick& Steps() const;
    void CheckPosition();

    std::string_view _consumeKey;
    int _consumeStairCount = 0;
    /// Steps built since the last snow was paid. It carries over from one visit to the next.
    int _consumeCount = 0;
};

class StairState : public StepState {
public:
    StairState() : StepState("stair_gimmick_consume_count") {}

    void OnUpdate(Vec2 direction) override;
};

/// On a slope the racer slides back down unless it is pushed up.
class SlopeState : public StepState {
public:
    SlopeState() : StepState("slope_gimmick_consume_count") {}

    void OnStart() override;
    void OnUpdate(Vec2 direction) override;

private:
    bool _isForward = true;
};

}  // namespace brisquel
