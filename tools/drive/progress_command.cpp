/*
 * Reports how far the player has come, as JSON, through two commands. `earned` reads the player
 * models directly and keeps to values that can only grow or stay, so a script can compare two
 * reports to see whether anything was lost. `progress` asks the services instead, and adds what
 * can be spent, such as coins.
 */
#include <nlohmann/json.hpp>

#include "command_table.h"
#include "data/db_model.h"
#include "framework/service.h"
#include "services/hybrid_player_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/ranking_service.h"

namespace brisquel::drive {
namespace {

/// Only what play never takes away.
Json Earned() {
    // Comes before any model is touched, so that a script which asks too early gets a `Failure`
    // with a clear reason.
    if (!GD::M().IsInitialize()) throw Failure("the game has not started yet");
    PlayerModel& player = GD::M().Player;
    const PlayerHybridInfoDTO& hybrid = *player.PlayerHybridInfo.Value();
    return {{"normal_stage", player.PlayerInfo.Value()->CurrentStageNum},
            {"skins", player.PlayerSkin.Count()},
            {"hybrid_stage", hybrid.CurrentStageNum},
            {"characters", player.PlayerChara.Count()},
            {"items", player.PlayerItem.Count()},
            {"upgrades", hybrid.UpgradeCount},
            {"garden", hybrid.GardenLevel},
            {"stars", hybrid.Star},
            {"experience", hybrid.TotalExp}};
}

}  // namespace

// The driver is not needed, but the parameter keeps the signature that `RunScript` expects of all
// the functions in its list.
void AddProgressCommand(CommandTable& table, Driver&) {
    table.commands["earned"] = [](Arguments&) { PrintResult(Earned()); };
    table.commands["progress"] = [](Arguments&) {
        // This one check stands for the other services as well, which are dereferenced below
        // without checks of their own.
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
