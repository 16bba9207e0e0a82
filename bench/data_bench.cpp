/*
 * Times the path of the game master tables from packaged archive to parsed rows, into the database
 * and back, then a model reset and a small player save. The order matters: unpacking fills the
 * cache that is stored, and reading back needs what was stored.
 */
#include <fmt/format.h>

#include "bench.h"
#include "data/api/master_api_client.h"
#include "data/api/url.h"
#include "data/db_model.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "framework/constants.h"

namespace brisquel::bench {
namespace {

void MeasureData() {
    // Set before the first `Reset`, so that the benchmark's database stays out of the user's data
    // folder.
    const ScratchFolder dataFolder;
    Folders::SetData(dataFolder.Path());
    DBModel& model = GD::M();
    if (!model.Reset()) throw std::runtime_error("The database can't be made");

    const std::string archive =
        ReadFile(Folders::Package() / "cdn" / URL::GameMasterPath(GlobalMasterEnv::Dev, "")).value();
    const auto unpack = [&] {
        model.Game.CacheFromJson(
            MasterDocument::Parse(MasterAPIClient::GetUnzipData(archive), model.Game.Declarations()).value());
    };
    const double unpackMs = MedianMs(9, unpack);
    int rows = 0;
    for (const MasterTable* table : model.Game.Tables()) rows += table->Count();

    Report(fmt::format("Unpacking and parsing the game master ({} rows)", rows), unpackMs);
    Report("Storing the game master", MedianMs(9, [&] { model.Game.SaveAllCache(); }));
    Report("Reading the game master back", MedianMs(9, [&] { model.Game.CacheFromDB(); }));
    Report("Checking the database and loading the player's tables", MedianMs(9, [&] { model.Reset(); }));
    // Each run adds one coin, so there is a changed value to save every time.
    Report("Saving a player table", MedianMs(51, [&] { model.Player.PlayerInfo.AddAndSave(&PlayerInfoDTO::Coin, 1); }));
}

const Benchmark Data("data", MeasureData);

}  // namespace
}  // namespace brisquel::bench
