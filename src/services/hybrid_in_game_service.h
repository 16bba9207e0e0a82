#pragma once

#include <string>

namespace brisquel {

/// What a hybrid race tells the home screen and the next race. Nothing here is stored.
class HybridInGameService {
public:
    /// Whether the race offers a boost before its start.
    bool IsShowStartRewardPanel() const;
    bool IsTimeLimitStage() const;

    /// A race has just ended, won or lost.
    bool IsReturnFromGame = false;
    /// The next race is a bonus race.
    bool IsAfterGardenLevelUp = false;
    /// The resource path of the rival's picture.
    std::string TargetNpcIconPath;
};

}  // namespace brisquel
