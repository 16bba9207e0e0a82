#pragma once

#include <string>

#include "services/hybrid_stage_types.h"

namespace brisquel {

namespace HybridInGameUtility {

/// "1st", "2nd", "3rd", and "th" after any other number.
std::string GetRankStr(int rank);
/// The x of the first lane, and the distance from each lane to the next.
float GetStartPosX(HybridStageType type, int charaCount);
float GetInterval(HybridStageType type, int charaCount);

}  // namespace HybridInGameUtility

}  // namespace brisquel
