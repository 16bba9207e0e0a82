#pragma once

#include "framework/enum_ext.h"

namespace brisquel {

enum class HybridStageType { Normal, Live, Boss, TimeAttack, Bonus };
template <>
inline constexpr std::array EnumNames<HybridStageType>{"Normal", "Live", "Boss", "TimeAttack", "Bonus"};

/// What a video before the start has earned the player.
enum class StartBoostType { None, StartSnowUp, MaxSnowCountUp, FastCollectSnow, StartBoost };
template <>
inline constexpr std::array EnumNames<StartBoostType>{"None", "StartSnowUp", "MaxSnowCountUp", "FastCollectSnow",
                                                      "StartBoost"};

namespace HybridUtility {

/// How many opponents a stage of that type has.
constexpr int GetNpcCount(HybridStageType type) {
    if (type == HybridStageType::Live) return 3;
    return type == HybridStageType::TimeAttack || type == HybridStageType::Bonus ? 0 : 1;
}

}  // namespace HybridUtility
}  // namespace brisquel
