#pragma once

#include <string_view>
#include <vector>

#include "course/gimmicks/base_gimmick.h"

namespace brisquel {

/// A climb whose steps appear one by one. They are copies of "Prefabs/Stair" or "Prefabs/Slope", whose root's y and z
/// scale are the rise and the depth of one step; that depth is at least 0.4, the stride of a racer in a long frame.
///
/// The racer climbs a solid collider with its character controller: best one ramp that is there from the start, with
/// a level landing as far as the "End" trigger. `Init` moves the end to the last step's position + (0, 1, 1), and the
/// end wall to that position + (0, 1, 0.2).
class StepGimmick : public BaseGimmick {
public:
    void Init(int charaId) override;
    void OnForcedClear() override;

    int StairCount() const { return _stairCount; }
    /// The far edge of the steps shown; before the first, the gimmick's own z.
    float LimitPosZ() const;
    /// Shows the next step; the last one completes the gimmick.
    void CreateStep();

protected:
    StepGimmick(brisquel::GimmickType type, std::string_view stepName) : BaseGimmick(type), _stepName(stepName) {}

private:
    friend struct GimmickBlueprint;

    void InitSteps();

    int _stairCount = 0;
    /// Step i stands below it at (0, i × rise, i × depth).
    Ref<Object> _stairRoot;

    std::string_view _stepName;
    std::vector<Ref<Object>> _stairList;
    int _currentStairCount = 0;
    float _stairScaleZ = 0;
};

class StairGimmick final : public StepGimmick {
public:
    StairGimmick() : StepGimmick(GimmickType::Stair, "Stair") {}

    void CreateStair() { CreateStep(); }
};

class SlopeGimmick final : public StepGimmick {
public:
    SlopeGimmick() : StepGimmick(GimmickType::Slope, "Slope") {}

    void CreateSlope() { CreateStep(); }
};

}  // namespace brisquel
