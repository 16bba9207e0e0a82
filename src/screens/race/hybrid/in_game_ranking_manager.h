#pragma once

#include <vector>

#include "framework/kd_singleton_component.h"

namespace brisquel {

/// The player's place in a Live race, by the farthest point that each racer has reached.
class InGameRankingManager : public KDSingletonComponent<InGameRankingManager> {
public:
    /// Once in a race, when the racers stand on the course.
    void Init();
    void CheckCharaPos();
    /// From 1; a tie goes to the lane further left. 0 when the player is not in the race.
    int GetPlayerRanking() const;

private:
    struct Progress {
        int characterId;
        Ref<Object> racer;
        float maxPosZ;
    };

    void LateUpdate() override;

    /// In lane order.
    std::vector<Progress> _racers;
};

}  // namespace brisquel
