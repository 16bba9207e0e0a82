#pragma once

namespace brisquel {

/// The racing values that the hybrid player's character and item give at their levels.
struct HybridPlayerParam {
    int LimitSnowCount = 0;
    float MoveSpeed = 0;
    float RotateSpeed = 0;
    float SnowIncreaseDistance = 0;
    float SnowReductionDistance = 0;
};

}  // namespace brisquel
