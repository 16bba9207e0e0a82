/*
 * Turns the folder of master tables into scrambled zip archives for each environment. The base
 * rows are read once; each environment then lays its overlay on a copy, which yields a version
 * document and a game document that is filed under every release, all held in a map by archive
 * path. Both kinds are parsed back and checked with the models before the tree is touched: only
 * then are stale archives removed and the new ones written.
 */
#include "pack/master/master_archives.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "build_settings.h"
#include "data/api/master_document.h"
#include "data/api/scramble.h"
#include "data/api/url.h"
#include "data/game_master_model.h"
#include "data/version_master_model.h"
#include "framework/constants.h"
#include "pack/master/source_table.h"
#include "pack/master/zip_writer.h"

namespace brisquel::pack {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using SourceTables = std::map<std::string, SourceTable, std::less<>>;
/// Master documents by the path of their archive.
using Documents = std::map<std::string, std::string>;

// The models serve only as lists of tables here. Each table starts with its columns and no rows,
// so one without a CSV file still reaches the documents.
SourceTables DeclareTables() {
    SourceTables tables;
    const auto declare = [&](MasterModel&& model) {
        for (const MasterTable* table : model.Tables()) tables.emplace(table->TableName(), table->Declaration());
    };
    declare(VersionMasterModel());
    declare(GameMasterModel());
    return tables;
}

// `read` is `AddRows` for the base tables and `ApplyOverlay` for an environment. A missing folder
// is no error, as an environment may have no overlay. The file's stem names the table.
void ReadFolder(const fs::path& folder, SourceTables& tables, void (SourceTable::*read)(const CsvFile&)) {
    if (!fs::is_directory(folder)) return;
    for (const fs::path& path : fs::directory_iterator(folder)) {
        if (path.extension() != ".csv") continue;
        const CsvFile file(path);
        const auto table = tables.find(path.stem().native());
        if (table == tables.end()) file.Refuse(1, fmt::format("unknown table '{}'", path.stem().native()));
        (table->second.*read)(file);
    }
}

// An overlay folder with a misspelt name would otherwise be passed over without a word.
void CheckOverlayNames(const fs::path& folder) {
    for (const fs::path& path : fs::directory_iterator(folder)) {
        if (!fs::is_directory(path) || std::ranges::count(GlobalMasterEnv::All, path.filename().native()) > 0) continue;
        throw std::runtime_error(path.native() + ": error: unknown environment");
    }
}

Json ToJson(const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return std::get<std::string>(value);
}

// Gives the column names, then an empty array, then one array per row: columns `id` and `keyword`
// with a row of 1 and `a` become `[["id","keyword"],[],[1,"a"]]`.
Json ToJson(const SourceTable& table) {
    Json header = Json::array();
    for (const TableColumn& column : table.Columns()) header.push_back(column.Name());
    Json lines = Json::array({header, Json::array()});
    for (const DataRow& row : table.Rows()) {
        Json& cells = lines.emplace_back(Json::array());
        // Every row holds every column, since `SourceTable` fills in the defaults, so `find` can't
        // miss.
        for (const TableColumn& column : table.Columns()) cells.push_back(ToJson(row.find(column.Name())->second));
    }
    return lines;
}

Json ToDocument(MasterModel& model, const SourceTables& tables) {
    Json master;
    for (const MasterTable* table : model.Tables()) {
        // Found for certain: `DeclareTables` made an entry for each table of both models.
        master[table->TableName()] = ToJson(tables.find(table->TableName())->second);
    }
    return Json{{"gameMaster", master}};
}

/// The document of the version tables, which the model has taken into memory as the game would.
std::string MakeVersionDocument(VersionMasterModel& model, const SourceTables& tables, std::string_view env) {
    std::string document = ToDocument(model, tables).dump();
    if (model.CacheFromJson(MasterDocument::Parse(document, model.Declarations()).value())) return document;
    throw std::runtime_error(fmt::format(
        "{}: error: version_info and released_master need rows, and min_version_android a version made of integers",
        env));
}

/// Where a problem lies: the line that gave its row or keyword, or else the file of its table.
std::string WhereIs(const MasterProblem& problem, const SourceTables& tables, const fs::path& folder) {
    const auto table = tables.find(problem.table);
    if (table == tables.end()) return folder.native();
    std::string where;
    if (!problem.keyword.empty()) where = table->second.WhereIs("keyword", problem.keyword);
    // The id comes second, so that it wins when a problem gives both.
    if (problem.rowId != 0) where = table->second.WhereIs("id", std::int64_t{problem.rowId});
    // Still empty when the problem gives neither, or when no file has been read for the table;
    // then the path where its base file belongs is named.
    return where.empty() ? (folder / problem.table).native() + ".csv" : where;
}

/// The document of the game tables, unless they can't make every race: then each problem names its file.
std::string MakeGameDocument(const SourceTables& tables, const fs::path& folder, std::string_view env) {
    GameMasterModel model;
    std::string document = ToDocument(model, tables).dump();
    const std::vector<MasterProblem> problems =
        model.ProblemsWith(MasterDocument::Parse(document, model.Declarations()).value());
    if (problems.empty()) return document;
    std::vector<std::string> lines;
    for (const MasterProblem& problem : problems) {
        lines.push_back(
            fmt::format("{}: error: {} (in {})", WhereIs(problem, tables, folder), problem.Describe(), env));
    }
    throw std::runtime_error(fmt::format("{}", fmt::join(lines, "\n")));
}

// `tables` is taken by value: an overlay must not change the base rows from which the next
// environment starts.
void AddEnvironment(Documents& documents, const fs::path& folder, std::string_view env, SourceTables tables) {
    ReadFolder(folder / env, tables, &SourceTable::ApplyOverlay);
    VersionMasterModel version;
    // Must come before the loop, since it fills `version.ReleasedMaster`, from which the releases
    // are read.
    documents[URL::VersionMasterPath(env)] = MakeVersionDocument(version, tables, env);
    const std::string gameDocument = MakeGameDocument(tables, folder, env);
    for (const ReleasedMasterDTO& release : version.ReleasedMaster.Values()) {
        documents[URL::GameMasterPath(env, release.AppVersion)] = gameDocument;
    }
}

/// The folder of all master archives below the root of the tree.
fs::path MasterFolder(const Documents& documents) {
    // Goes two levels up from the first document's path: `a/b/c.zip` gives `a`. It needs at least
    // one document, which `AddEnvironment` provides, and a layout where all archives lie at that
    // depth.
    return fs::path(documents.begin()->first).parent_path().parent_path();
}

// The tree is laid out afresh, so that no environment or release that has been dropped is still served. Only archives
// go, and the folders that they leave empty: anything else is not ours.
void RemoveStaleArchives(const fs::path& cdn, const Documents& documents) {
    const fs::path folder = cdn / MasterFolder(documents);
    if (!fs::is_directory(folder)) return;
    std::vector<fs::path> stale;
    std::vector<fs::path> folders;
    // Paths are only collected here; removing entries during the walk would leave it unspecified
    // what the iterator still visits.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (entry.is_directory()) folders.push_back(path);
        const bool isArchive = entry.is_regular_file() && path.native().ends_with(".json.encrypted.zip");
        // The path is made relative to `cdn`, with forward slashes, to compare with the keys of
        // `documents`.
        if (isArchive && !documents.contains(path.lexically_relative(cdn).generic_string())) stale.push_back(path);
    }
    for (const fs::path& path : stale) fs::remove(path);
    // The deepest first, so that a folder is empty once its own folders have gone.
    std::ranges::sort(folders, std::greater());
    for (const fs::path& path : folders) {
        if (fs::is_empty(path)) fs::remove(path);
    }
}

}  // namespace

void WriteMasterArchives(const fs::path& tables, const fs::path& cdn) {
    CheckOverlayNames(tables);
    SourceTables base = DeclareTables();
    ReadFolder(tables, base, &SourceTable::AddRows);

    Documents documents;
    for (const std::string_view env : GlobalMasterEnv::All) AddEnvironment(documents, tables, env, base);
    // All documents are complete in memory by now, so a refused table leaves the tree as it was.
    RemoveStaleArchives(cdn, documents);
    for (const auto& [path, document] : documents) {
        // `stem` drops only the last extension: `x.json.encrypted.zip` holds an entry
        // `x.json.encrypted`.
        WriteZip(cdn / path, fs::path(path).stem(), Scramble(document, BuildSettings::ScrambleMask).value());
    }
}

}  // namespace brisquel::pack
