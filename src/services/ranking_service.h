#pragma once

#include "data/master/hybrid_league.h"
#include "data/master/hybrid_npc_ranking.h"

namespace brisquel {

/// Leagues by stars, and the rivals around the player. All leagues share one table of rivals, each lifting its star
/// counts by the league's minimum.
class RankingService {
public:
    static constexpr int SHOW_RANKING_COUNT = 40;
    /// How many of those stand below the player.
    static constexpr int SHOW_UNDER_RANKING_COUNT = 5;

    int ShowRankingCount() const { return SHOW_RANKING_COUNT; }

    /// Stars that no league covers belong to the last. Null only when there are no leagues.
    const HybridLeagueDTO* GetLeagueDtoByStarCount(int stars) const;
    int GetLeagueIdByStarCount(int stars) const;
    /// The most stars that still lie below the league of `stars`.
    int GetStarCountOfLeague(int stars) const;
    /// The highest first.
    std::vector<const HybridLeagueDTO*> GetLeagueDtosDesc() const;

    /// The rivals around a player with that many stars, fewest stars first, without the player. Fewer than
    /// `SHOW_RANKING_COUNT` only when the league has no more.
    std::vector<HybridNpcRankingDTO> GetRanking(int stars) const;
    /// Null when there are no rivals.
    const HybridNpcRankingDTO* GetRandomNpc() const;
};

}  // namespace brisquel
