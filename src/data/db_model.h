#pragma once

#include <filesystem>

#include "data/game_master_model.h"
#include "data/player_model.h"
#include "data/version_master_model.h"
#include "framework/singleton.h"

namespace brisquel {

enum class MasterType { None, Version, Game };

/// The root of all table data: `GD::M().Game.Word.Values()`, `GD::M().Player.PlayerInfo.Value()`.
class DBModel : public Singleton<DBModel> {
public:
    /// Puts the key file in place and loads the player's tables, once. False when the database can't be read (it is
    /// then left untouched) or its tables can't be made.
    bool Init();
    /// Whether the last `Init` failed only because another program held the database: the save itself is whole.
    bool IsDatabaseBusy() const { return _isDatabaseBusy; }
    /// Counts nothing as loaded any more, so that `Init` reads the database again.
    void Forget();
    /// `Forget`, then `Init`.
    bool Reset();
    /// Copies a key file into the data folder, if it is sound: the copy of an earlier start may hold the only key to
    /// the player's saves.
    static void CopyDataFile(const std::filesystem::path& packaged);

    /// Fetches the version master, then the game master unless the stored one is current. If a download fails, the
    /// task calls `onFailed` once and never ends.
    Task LoadMasterData(std::string env, std::function<void()> onFailed);
    /// The game master's address depends on the version master.
    static std::string GetMasterDownloadUrl(std::string_view env, MasterType type);

    bool IsInitialize() const { return _isInitialize; }
    bool IsCompleteLoadMasterData() const { return _isCompleteLoadMasterData; }
    bool IsCompleteReady() const { return _isInitialize && _isCompleteLoadMasterData; }

    PlayerModel Player;
    VersionMasterModel Version;
    GameMasterModel Game;

private:
    void StoreGameMaster();

    bool _isInitialize = false;
    bool _isCompleteLoadMasterData = false;
    bool _isDatabaseBusy = false;
};

namespace GD {
inline DBModel& M() {
    return DBModel::I();
}
}  // namespace GD

}  // namespace brisquel
