/*
 * Maps a number of stars to a league, and cuts from that league's rivals the stretch to show
 * around the player. `GetLeagueDtoByStarCount` comes first in the other lookups by stars, so its
 * choices for zero and uncovered stars carry over to them. The tables are read anew on each call
 * and are not changed.
 */
#include "services/ranking_service.h"

#include "data/db_model.h"
#include "framework/linq_ext.h"

namespace brisquel {
namespace {

std::vector<HybridNpcRankingDTO> Participants(const HybridLeagueDTO& league) {
    const HybridNpcRankingDAO& table = GD::M().Game.HybridNpcRanking;
    // Keeps the count within the table, so that a negative maximum gives no rivals and one that is
    // too large gives them all.
    const auto rows = table.Values().first(std::clamp(league.MaxParticipantCount, 0, table.Count()));
    std::vector<HybridNpcRankingDTO> rivals(rows.begin(), rows.end());
    // Changes the copies, since the table serves all leagues: with a minimum of 100, a rival of 5
    // stars gets 105.
    for (HybridNpcRankingDTO& rival : rivals) rival.StarCount = SaturatingAdd(rival.StarCount, league.MinStarCount);
    return rivals;
}

}  // namespace

const HybridLeagueDTO* RankingService::GetLeagueDtoByStarCount(int stars) const {
    const auto leagues = GD::M().Game.HybridLeague.Values();
    if (leagues.empty()) return nullptr;
    if (stars == 0) return &leagues.front();
    const HybridLeagueDTO* covering = LinqExt::FirstOrNull(leagues, [&](const HybridLeagueDTO& league) {
        return league.MinStarCount <= stars && stars <= league.MaxStarCount;
    });
    return covering ? covering : &leagues.back();
}

int RankingService::GetLeagueIdByStarCount(int stars) const {
    const HybridLeagueDTO* league = GetLeagueDtoByStarCount(stars);
    // Zero stars give id 1, whatever the id of the first row.
    return league && stars != 0 ? league->Id : 1;
}

int RankingService::GetStarCountOfLeague(int stars) const {
    const HybridLeagueDTO* league = GetLeagueDtoByStarCount(stars);
    // A league that starts at 101 stars gives 100.
    return league && stars != 0 ? SaturatingSubtract(league->MinStarCount, 1) : 0;
}

std::vector<const HybridLeagueDTO*> RankingService::GetLeagueDtosDesc() const {
    auto leagues = LinqExt::Where(GD::M().Game.HybridLeague.Values(), [](const HybridLeagueDTO&) { return true; });
    std::ranges::stable_sort(leagues, std::greater(), &HybridLeagueDTO::Id);
    return leagues;
}

std::vector<HybridNpcRankingDTO> RankingService::GetRanking(int stars) const {
    const HybridLeagueDTO* league = GetLeagueDtoByStarCount(stars);
    if (!league) return {};
    const std::vector<HybridNpcRankingDTO> rivals = Participants(*league);
    const int count = static_cast<int>(rivals.size());
    const int shown = std::min(count, SHOW_RANKING_COUNT);

    const auto isAbove = [&](const HybridNpcRankingDTO& rival) { return rival.StarCount >= stars; };
    // Counts the rivals up to the first with at least as many stars, so the table must list them
    // in ascending order. A tie counts as above the player.
    const int below = static_cast<int>(std::ranges::find_if(rivals, isAbove) - rivals.begin());
    // Once fewer rivals lie ahead than the list holds, it shows the top of the league.
    const int first =
        count - below < SHOW_RANKING_COUNT ? count - shown : std::max(below - SHOW_UNDER_RANKING_COUNT, 0);
    // With 100 rivals and 30 below, this gives indexes 25 to 64; with 70 below, the last 40, from
    // 60; with 3 below, it starts at 0. The end never passes `count`.
    return {rivals.begin() + first, rivals.begin() + first + shown};
}

const HybridNpcRankingDTO* RankingService::GetRandomNpc() const {
    return LinqExt::RandomAt(GD::M().Game.HybridNpcRanking.Values());
}

}  // namespace brisquel
