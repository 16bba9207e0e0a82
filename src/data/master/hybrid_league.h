#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A league. Both ends of its star range belong to it.
struct HybridLeagueDTO {
    static constexpr std::string_view TableName = "hybrid_league";

    int Id = 0;
    std::string Name;
    int MaxParticipantCount = 0;  ///< Rivals taken from the top of their table.
    int MinStarCount = 0;
    int MaxStarCount = 0;
    std::string ParticipantLabel;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"name", &Name},
            {"max_participant_count", &MaxParticipantCount},
            {"min_star_count", &MinStarCount},
            {"max_star_count", &MaxStarCount},
            {"participant_label", &ParticipantLabel},
        };
    }
};

using HybridLeagueDAO = MasterDAO<HybridLeagueDTO>;

}  // namespace brisquel
