#pragma once

#include "data/master/garden.h"

namespace brisquel {

/// The stone garden. A race's stones are paid into it step by step: each step earns league stars, and each finished
/// garden unlocks characters and items and earns a bonus race.
class GardenService {
public:
    /// Steps in one garden.
    static constexpr int MaxGardenChildLevelCount = 5;
    static constexpr int GardenModelCount = 5;

    /// Pays stones in. A new player's need is 0, so the first payment always completes a step.
    void CalculateStone(int stones);
    /// Past the table its gardens repeat, with stones and stars from the tuning numbers.
    GardenDTO GetGardenDto(int level) const;
    /// Draws `TargetGardenIndex`.
    void SetTargetGardenPath();

    // The steps of a payment, each saved
    void AddUseStoneCount(int count);
    void MinusNeedStoneCount(int count);
    /// Completes a step and, after the last, the garden.
    void CheckAddGardenLevel();
    /// Also pays the step's stars.
    void AddGardenChildLevel();
    void AddGardenLevel();
    void ResetGardenChildLevel();
    void ResetUseStoneCount();
    /// Draws what a new step needs, at least 1.
    void SetGardenNeedStoneCount();
    void SetCurrentGardenNeedStoneCount(int count);

    /// Where the garden stood before the last payment.
    int PrevGardenLevel = 0;
    int PrevGardenChildLevel = 0;
    /// The model that the next finale breaks, from 1; 0 until one is drawn.
    int TargetGardenIndex = 0;
};

}  // namespace brisquel
