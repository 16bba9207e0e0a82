#pragma once

#include "course/rides/base_after_gimmick.h"

namespace brisquel {

/// The racer's feet go in straight lines through the three points, and it jumps from the last onto the next field.
class SkiJump final : public BaseAfterGimmick {
public:
    SkiJump() : BaseAfterGimmick(AfterGimmickType::SkiJump) {}

    Object& JumpStartTrn() const { return *_jumpStartTrn; }
    Object& MiddleTrn() const { return *_middleTrn; }
    Object& EndTrn() const { return *_endTrn; }

private:
    friend struct RideBlueprint;

    /// The top of the run, a few steps from the origin and at its height.
    Ref<Object> _jumpStartTrn;
    /// The foot of the run, about 10 further.
    Ref<Object> _middleTrn;
    /// The lip of the table, about 2 further.
    Ref<Object> _endTrn;
};

/// The racer jumps into a car, at the car's position + (0, 0.7, -0.7), and takes it along. Its feet go in straight
/// lines through the three points: pitched 15 degrees down as far as the second, then turning to 20 up. From the last
/// it jumps onto the next field, and the car falls.
class Trolley final : public BaseAfterGimmick {
public:
    Trolley() : BaseAfterGimmick(AfterGimmickType::Trolley) {}

    Object& TrolleyTrn() const { return *_trolleyTrn; }
    Object& FirstTrn() const { return *_firstTrn; }
    Object& MiddleTrn() const { return *_middleTrn; }
    Object& EndTrn() const { return *_endTrn; }

private:
    friend struct RideBlueprint;

    Ref<Object> _trolleyTrn;
    Ref<Object> _firstTrn;
    Ref<Object> _middleTrn;
    Ref<Object> _endTrn;
};

}  // namespace brisquel
