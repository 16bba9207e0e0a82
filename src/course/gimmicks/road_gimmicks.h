#pragma once

#include "course/gimmicks/base_gimmick.h"

namespace brisquel {

/// A level gap that a road grows across. Racers keep their height on it, so it needs no solid collider.
class RoadGimmick : public BaseGimmick {
public:
    void Init(int charaId) override;
    void OnForcedClear() override;

    /// The furthest that the racer has built.
    float MaxPosZ() const { return _maxPosZ; }
    /// Stretches the road to the racer there; near the end, that completes it.
    void UpdateRoadLength(float posZ);

protected:
    /// Both are shares of the depth: how far the road runs ahead of the racer, and the length that completes it.
    RoadGimmick(brisquel::GimmickType type, float lead, float completeLength)
        : BaseGimmick(type), _lead(lead), _completeLength(completeLength) {}

private:
    friend struct GimmickBlueprint;

    void Complete();

    /// At the gimmick's origin, with the whole road below it; its z scale runs from 0 to 1 as the road is built.
    Ref<Object> _roadRoot;

    float _lead;
    float _completeLength;
    float _maxPosZ = 0;
};

class BridgeGimmick final : public RoadGimmick {
public:
    BridgeGimmick() : RoadGimmick(GimmickType::Bridge, 0.02f, 0.97f) {}
};

class SkateWaterGimmick final : public RoadGimmick {
public:
    SkateWaterGimmick() : RoadGimmick(GimmickType::SkateWater, 0.03f, 0.96f) {}
};

class SkateMagmaGimmick final : public RoadGimmick {
public:
    SkateMagmaGimmick() : RoadGimmick(GimmickType::SkateMagma, 0.03f, 0.96f) {}
};

class CircusMagmaGimmick final : public RoadGimmick {
public:
    CircusMagmaGimmick() : RoadGimmick(GimmickType::CircusMagma, 0.02f, 0.97f) {}
};

}  // namespace brisquel
