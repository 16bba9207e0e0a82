#include <nlohmann/json.hpp>

#include "command_table.h"
#include "framework/service.h"
#include "services/hybrid_player_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/ranking_service.h"

namespace brisquel::drive {

void AddProgressCommand(CommandTable& table, Driver&) {
    table.commands["progress"] = [](Arguments&) {
        if (!Service::Ranking()) throw Failure("the game has not started yet");
        const HybridPlayerService& hybrid = *Service::HybridPlayer();
        PrintResult({{"coins", Service::Player()->Coin()},
                     {"skin_price", Service::Param()->GetInt("get_skin_coin")},
                     {"skin_offers_declined", Service::Player()->SkinAppealCount()},
                     {"hybrid_stage", hybrid.CurrentStageNum()},
                     {"hybrid_coins", hybrid.Coin()},
                     {"garden", hybrid.GardenLevel()},
                     {"stones", hybrid.CurrentGardenUseStoneCount()},
                     {"stars", hybrid.Star()},
                     {"shields", hybrid.ShieldCount()},
                     {"upgrades", hybrid.UpgradeCount()},
                     {"league", Service::Ranking()->GetLeagueIdByStarCount(hybrid.Star())}});
    };
}

}  // namespace brisquel::drive
