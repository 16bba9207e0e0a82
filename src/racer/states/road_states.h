#pragma once

#include <string_view>

#include "racer/states/gimmick_state.h"

namespace brisquel {

class RoadGimmick;

/// Building a road: wherever the racer takes its snow beyond the road's end, the road follows and the snow is spent.
class RoadState : public GimmickState {
public:
    void Init(const StateArguments& arguments, CharacterStateType type) override;
    void OnUpdate(Vec2 direction) override;

protected:
    /// The tuning keys of the speed, and of the length of road that one snow pays for.
    RoadState(std::string_view speedKey, std::string_view consumeKey) : _speedKey(speedKey), _consumeKey(consumeKey) {}

    virtual void Animate(Vec2 direction) = 0;
    /// Which way the racer goes in this frame: 1 forward, -1 back, 0 not at all.
    virtual float Sense(Vec2 direction);
    /// Moves the racer along z, and rolls its ball.
    virtual void Advance(float offset);

private:
    RoadGimmick& Road() const;
    void CheckPosition(float stride);

    std::string_view _speedKey;
    std::string_view _consumeKey;
    float _consumeDistance = 0;
    /// Built since the last snow was paid. It carries over from one visit to the next.
    float _makeRoadDistance = 0;
};

class BridgeState : public RoadState {
public:
    BridgeState() : RoadState("bridge_gimmick_move_speed", "bridge_gimmick_consume_distance") {}

private:
    void Animate(Vec2 direction) override;
};

/// On a skate track the racer glides on by itself, and the stick only turns it round.
class SkateState : public RoadState {
public:
    void OnStart() override;

protected:
    using RoadState::RoadState;

private:
    void Animate(Vec2 /*direction*/) override { _animator->Play(_skateAnimStateName); }
    float Sense(Vec2 direction) override;

    std::string_view _skateAnimStateName;
    bool _isForward = true;
};

class SkateWaterState : public SkateState {
public:
    SkateWaterState() : SkateState("skate_water_gimmick_move_speed", "skate_water_gimmick_consume_distance") {}
};

class SkateMagmaState : public SkateState {
public:
    SkateMagmaState() : SkateState("skate_magma_gimmick_move_speed", "skate_magma_gimmick_consume_distance") {}
};

}  // namespace brisquel
