/*
 * Tests how game data gets into the encrypted SQLite file and back, and what happens when the file
 * or its key is not as it should be. Rows are changed in memory, SaveAll writes them, and Stored
 * reads the file directly, so a test can tell the two sides apart. Restart begins a new run on the
 * same file, which shows what was really kept. A table whose write fails stays marked as unsaved
 * and is tried again when another table is saved.
 */
#include <fmt/format.h>

#include "content/content.h"
#include "data/database/query_builder.h"
#include "data/database/sql_connection.h"
#include "data/database/sqlite_helper.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "framework/constants.h"
#include "framework/easy_save_utility.h"
#include "services/hybrid_player_service.h"
#include "services/player_service.h"
#include "support/game_test.h"
#include "support/shell.h"

namespace brisquel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Database : public GameTest {
protected:
    static PlayerModel& Player() { return GD::M().Player; }
    // A failed assertion leaves only this helper. The test is marked as failed but goes on with
    // its next line.
    static void Execute(const std::string& sql) { ASSERT_TRUE(SQLiteHelper::ExecuteWithTransaction(sql)); }
    // Looks at the first row only, so a test with several rows has to count them separately.
    static SqlValue Stored(std::string_view table, const char* column) {
        return SQLiteHelper::GetAllData(table).value().at(0).at(column);
    }
};

TEST_F(Database, TheCipherShellOpensItWithTheKeyAndPlainSqliteDoesNot) {
    const std::filesystem::path script = Folders::Data() / "count.sql";
    const std::string count = "SELECT count(*) || ' tables' FROM sqlite_master WHERE type = 'table';";
    // The key must be the first statement, because SQLCipher needs it before anything reads the
    // database.
    ASSERT_TRUE(ReplaceFile(script, fmt::format("PRAGMA key = \"{}\";\n{}\n", EasySaveUtility::GetDBKey(), count)));
    const std::string arguments = fmt::format("{} < {}", SQLiteHelper::DatabasePath().native(), script.native());

    // The number belongs to the current set of tables and changes with each one added or removed.
    EXPECT_THAT(RunShell("sqlcipher " + arguments).output, HasSubstr("57 tables"));
    EXPECT_THAT(RunShell("sqlite3 " + arguments).output, HasSubstr("not a database"));
}

TEST_F(Database, DeclaresATableFromItsRecord) {
    EXPECT_EQ(QueryBuilder::CreateTableQuery("parameter", Tables().Parameter.Declaration()),
              "CREATE TABLE parameter ( id INTEGER PRIMARY KEY NOT NULL, keyword TEXT NOT NULL DEFAULT 0, number REAL "
              "NOT NULL DEFAULT 0 );");
}

TEST_F(Database, EveryKindOfValueSurvivesARestart) {
    // Quotes, a semicolon and a whole statement inside a value must be stored as text and not run,
    // and characters outside ASCII must come back the same.
    const std::string name = "'); DROP TABLE player_info; -- \"雪\" ⛄";
    PlayerInfoDTO& row = *Player().PlayerInfo.Value();
    row.PlayerName = name;
    row.SeVolume = 0.1f;
    row.EnableVibe = true;
    row.Coin = -7;
    // Too large for 32 bits, so a narrower column or conversion would show.
    row.GameStartedAt = 5'000'000'000;
    ASSERT_TRUE(Player().PlayerInfo.SaveAll());
    // The file holds 0.1 itself. Simply widening the float would have stored about 0.1000000015
    // and failed here.
    EXPECT_EQ(Stored("player_info", "se_volume"), SqlValue(0.1));

    Restart();
    const PlayerInfoDTO& read = *Player().PlayerInfo.Value();
    EXPECT_EQ(std::tie(read.PlayerName, read.SeVolume, read.EnableVibe, read.Coin, read.GameStartedAt),
              std::tuple(name, 0.1f, true, -7, 5'000'000'000));
}

TEST_F(Database, AnOlderTableGainsColumnsAndANewerOneKeepsItsOwn) {
    Execute("DROP TABLE player_hybrid_info;");
    // An old table with just three columns. The ones it lacks are added at the next start with
    // their defaults, which is where the user level of 1 comes from, while the coins survive.
    Execute("CREATE TABLE player_hybrid_info AS SELECT 1 AS id, 'HasInit' AS dummy_str, 9 AS coin;");
    // The opposite case: a column that the program does not know must keep its value.
    Execute("ALTER TABLE player_info ADD COLUMN future INTEGER NOT NULL DEFAULT 5;");

    Restart();
    EXPECT_EQ(Service::HybridPlayer()->Coin(), 9);
    EXPECT_EQ(Service::HybridPlayer()->UserLevel(), 1);
    EXPECT_EQ(Stored("player_info", "future"), SqlValue(5));
}

TEST_F(Database, SavesChosenRowsOnlyAndCountsAndDropsTables) {
    PlayerSkinDAO& skins = Player().PlayerSkin;
    for (int id = 1; id <= 3; ++id) skins.Add({.Id = id, .SkinId = id * 10});
    // Only ids 2 and 3 match, with 20 and 30, so the row with 10 is never written.
    EXPECT_TRUE(skins.Save([](const PlayerSkinDTO& row) { return row.SkinId > 10; }));
    // Writes over the stored row with the same id, so the count stays at 2. The first stored row
    // is now id 2 with the value 7.
    EXPECT_TRUE(skins.Save({.Id = 2, .SkinId = 7}));
    EXPECT_EQ(SQLiteHelper::CountAllData("player_skin"), 2);
    EXPECT_EQ(Stored("player_skin", "skin_id"), SqlValue(7));

    EXPECT_TRUE(SQLiteHelper::IsExistTable("player_skin"));
    EXPECT_TRUE(SQLiteHelper::DropTable("player_skin"));
    EXPECT_FALSE(SQLiteHelper::IsExistTable("player_skin"));
    // Dropping a table that is gone reports failure, while counting its rows just gives 0.
    EXPECT_FALSE(SQLiteHelper::DropTable("player_skin"));
    EXPECT_EQ(SQLiteHelper::CountAllData("player_skin"), 0);
}

TEST_F(Database, ClearingLeavesStoredRowsAndRowsOutliveTheirTable) {
    // Both pointers are kept through the clearing and reloading below, and must still point at
    // valid rows afterwards.
    const PlayerCharaDTO* owned = Player().PlayerChara.Value();
    const CharacterDTO* master = Tables().Character.Value();
    Player().PlayerChara.Clear();
    // Saving an empty table deletes nothing from the file, so the reload brings the rows back.
    ASSERT_TRUE(Player().PlayerChara.SaveAll());
    ASSERT_TRUE(Player().PlayerChara.Record2Cache() && Tables().CacheFromDB());

    EXPECT_EQ(Player().PlayerChara.Count(), 2);
    EXPECT_EQ(owned->CharaId, 1);
    EXPECT_EQ(master->IconPath, "HyperCasual");
}

TEST_F(Database, ABatchStoresWhatCanBeWrittenEachTableWholeAndTheNextSaveTheRest) {
    Player().PlayerSkin.Add({.Id = 1, .SkinId = 1});
    ASSERT_TRUE(Player().PlayerSkin.SaveAll());
    // Makes the insert of id 2 fail and no other, so that one bad row can be followed through a
    // batch.
    Execute("CREATE TRIGGER jam BEFORE INSERT ON player_skin WHEN NEW.id = 2 BEGIN SELECT RAISE(ABORT, 'jam'); END;");
    {
        // The saves made in this block are written when the batch goes out of scope.
        const SaveBatch batch;
        Service::Player()->AddCoin(50);
        Player().PlayerSkin.Values().front().SkinId = 3;
        Player().PlayerSkin.Add({.Id = 2, .SkinId = 4});
        Player().PlayerSkin.SaveAll();
        Service::HybridPlayer()->AddCoin(7);
    }
    EXPECT_EQ(Stored("player_info", "coin"), SqlValue(50));
    EXPECT_EQ(Stored("player_hybrid_info", "coin"), SqlValue(7));
    // Row 1 could have been written with its new value 3, but it shares a table with the failing
    // row. A table is stored whole or not at all, while the other tables of the batch go through.
    EXPECT_EQ(Stored("player_skin", "skin_id"), SqlValue(1));
    EXPECT_EQ(SQLiteHelper::CountAllData("player_skin"), 1);
    EXPECT_FALSE(Player().PlayerSkin.SaveAll());
    EXPECT_THAT(PlayerTable::UnsavedTables(), ElementsAre("player_skin"));

    Execute("DROP TRIGGER jam;");
    // Saving an unrelated table also writes what was left over, so the skins reach the file
    // without a save of their own.
    EXPECT_TRUE(Player().PlayerAnalytics.SaveAll());
    EXPECT_EQ(Stored("player_skin", "skin_id"), SqlValue(3));
    EXPECT_EQ(SQLiteHelper::CountAllData("player_skin"), 2);
    EXPECT_THAT(PlayerTable::UnsavedTables(), IsEmpty());
}

TEST_F(Database, ATableThatCanNeverBeWrittenHoldsBackNoOtherForTheRestOfTheRun) {
    // Stored under another name than the declared one, the column is not repaired, and every write of the table fails.
    Execute("DROP TABLE player_skin;");
    Execute("CREATE TABLE player_skin ( id INTEGER PRIMARY KEY NOT NULL, skinid INTEGER NOT NULL DEFAULT 0 );");
    // Two rounds show that the first failure does not block the second: 2 × 64 = 128 coins, and
    // the stage number goes from 1 to 3.
    for (int race = 1; race <= 2; ++race) {
        const SaveBatch batch;
        Service::Player()->AddCoin(64);
        Service::Player()->InCreaseCurrentStageNum();
        Player().PlayerSkin.Add({.Id = Player().PlayerSkin.CreateIndex(), .SkinId = race + 1});
        Player().PlayerSkin.SaveAll();
    }
    EXPECT_FALSE(Player().PlayerSkin.SaveAll());
    // Outside a batch, too, a save must get through although the skins are still waiting.
    EXPECT_EQ(Service::HybridPlayer()->AddCoin(5), 5);
    EXPECT_THAT(PlayerTable::UnsavedTables(), ElementsAre("player_skin"));

    Restart();
    EXPECT_EQ(Service::Player()->Coin(), 128);
    EXPECT_EQ(Service::Player()->CurrentStageNum(), 3);
    EXPECT_EQ(Service::HybridPlayer()->Coin(), 5);
    EXPECT_EQ(SQLiteHelper::CountAllData("player_skin"), 0);
}

TEST_F(Database, ADamagedFileStopsTheStartAndIsLeftUntouched) {
    const std::string sound = ReadFile(SQLiteHelper::DatabasePath()).value();
    // One flipped bit near the beginning, in the middle and near the end, so that damage is
    // noticed wherever it lies.
    for (const std::size_t position : {std::size_t{3}, sound.size() / 2, sound.size() - 100}) {
        std::string damaged = sound;
        damaged[position] ^= 1;
        ASSERT_TRUE(ReplaceFile(SQLiteHelper::DatabasePath(), damaged));
        EXPECT_EQ(Start(), StartResult::DatabaseFailed) << position;
        // The start must not repair or replace the file: it stays the same byte for byte.
        EXPECT_TRUE(ReadFile(SQLiteHelper::DatabasePath()) == damaged);
    }
}

TEST_F(Database, ASaveThatAnotherProgramHoldsIsCalledBusyAndStaysWhole) {
    Service::Player()->AddCoin(77);
    auto holder = SqlConnection::Open(SQLiteHelper::DatabasePath(), EasySaveUtility::GetDBKey());
    // A second connection takes the exclusive lock and keeps it until holder is reset.
    ASSERT_TRUE(holder && holder->Execute("BEGIN EXCLUSIVE;"));
    // The running game is taken down and its data forgotten by hand, and the loading scene is then
    // started directly, because the message to be checked appears there.
    GM::I()->GetObject().Destroy();
    GD::M().Forget();
    RegisterContent();
    Scenes::Load(GlobalSceneName::Loading);
    RunSeconds(2);

    const std::string busy = GlobalWord::BusyDatabaseWord + ("\n" + SQLiteHelper::DatabasePath().string());
    const auto isBusy = [&](const Text* text) { return text->GetText() == busy; };
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<Text>(), isBusy));
    // Closing the connection gives up the lock, without which the restart could not read the save.
    holder.reset();
    Restart();
    EXPECT_EQ(Service::Player()->Coin(), 77);
}

TEST_F(Database, ALinkInPlaceOfTheFileIsNotFollowed) {
    const std::filesystem::path elsewhere = Folders::Data() / "elsewhere";
    std::filesystem::rename(SQLiteHelper::DatabasePath(), elsewhere);
    std::filesystem::create_symlink(elsewhere, SQLiteHelper::DatabasePath());
    const std::string sound = ReadFile(elsewhere).value();

    EXPECT_EQ(Start(), StartResult::DatabaseFailed);
    // A link counts as a failure of its own and must not be reported as a file held by another
    // program.
    EXPECT_FALSE(GD::M().IsDatabaseBusy());
    EXPECT_EQ(ReadFile(elsewhere), sound);
}

TEST_F(Database, WithoutTheRightKeyNothingIsReadOrWritten) {
    // The key has the right form but the wrong digits. The second file in the loop names no key at
    // all.
    const std::string wrongKey = fmt::format(R"({{"DBKey": "x'{}'"}})", std::string(64, '7'));
    for (const std::string& keyFile : {wrongKey, std::string("{}")}) {
        ASSERT_TRUE(ReplaceFile(EasySaveUtility::DataPath(), keyFile));
        EXPECT_FALSE(SQLiteHelper::IsReadable());
        EXPECT_FALSE(Player().PlayerInfo.SaveAll());
    }
    Restart();
}

TEST_F(Database, AnUnreadableKeyFileNeverReplacesTheGoodCopy) {
    const std::filesystem::path packaged = Folders::Data() / "packaged";
    // Nothing has been written to this path yet, so the first call tries a source that is missing.
    DBModel::CopyDataFile(packaged);
    // The second content breaks off in the middle of its string, as a file that was only half
    // written would.
    for (const char* content : {"", R"({"DBKey": "x'12)", R"({"DBKey": ""})"}) {
        ASSERT_TRUE(ReplaceFile(packaged, content));
        DBModel::CopyDataFile(packaged);
    }
    EXPECT_TRUE(SQLiteHelper::IsReadable());
}

}  // namespace
}  // namespace brisquel
