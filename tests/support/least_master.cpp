/*
 * Builds the smallest set of master tables and writes it in two forms, as CSV text by file name
 * and as JSON members. Both come from LeastTables, so they hold the same rows. Cells are written
 * as JSON values there, which suit both forms.
 */
#include "support/least_master.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/game_master_check.h"

namespace brisquel {
namespace {

struct LeastTable {
    std::string name;
    std::vector<std::string> lines;  ///< The column names, then the rows; cells are JSON values.
};

constexpr char TuningHeader[] = R"("keyword", "number")";

std::vector<LeastTable> LeastTables() {
    std::vector<LeastTable> tables = {
        {"parameter", {TuningHeader}},
        {"stage", {R"("id", "bg_id", "goal_gimmick_id", "npc_id_list")", R"(1, 1, 1, "0")"}},
        {"stage_content", {R"("id", "stage_id", "field_id", "gimmick_id")", "1, 1, 1, 1"}},
        {"hybrid_stage",
         {R"("id", "stage_type", "content_id", "bg_id", "npc_id_list", "goal_reward_list")",
          R"(1, "Normal", 1, 1, "0", "0")"}},
        {"normal_stage_content", {R"("id", "stage_id", "field_id", "gimmick_id")", "1, 1, 1, 1"}},
    };
    // Needed just so that the stages' references to id 1 find a row.
    for (const std::string name : {"bg", "goal_gimmick", "field", "gimmick", "hybrid_bg"}) {
        tables.push_back({name, {"\"id\"", "1"}});
    }
    for (const NeededNumber& tuning : GameMasterCheck::NeededNumbers()) {
        if (!tuning.isRequired) continue;
        auto table = std::ranges::find(tables, tuning.table, &LeastTable::name);
        // A key may belong to a table not listed above, which is then added with its header.
        // Insert returns a valid iterator even if the vector had to grow.
        if (table == tables.end()) table = tables.insert(table, {std::string(tuning.table), {TuningHeader}});
        table->lines.push_back(fmt::format("\"{}\", {}", tuning.name, tuning.least));
    }
    return tables;
}

}  // namespace

std::map<std::string, std::string> LeastGameMasterFiles() {
    std::map<std::string, std::string> files;
    for (const LeastTable& table : LeastTables()) {
        std::string& file = files[table.name + ".csv"];
        for (std::string line : table.lines) {
            // A quoted CSV cell has to begin right after the comma. This removes spaces inside
            // cells too, so no cell may contain one.
            std::erase(line, ' ');
            file += line + '\n';
        }
    }
    return files;
}

std::string LeastGameMasterTables() {
    std::vector<std::string> members;
    for (const LeastTable& table : LeastTables()) {
        // Numbered where they have no ids, as the packer numbers them: rows are stored by id.
        const bool isNumbered = !table.lines[0].starts_with(R"("id")");
        std::vector<std::string> lines;
        // Index 0 is the header, so it gets the column name "id" and the first row gets number 1.
        for (std::size_t index = 0; index < table.lines.size(); ++index) {
            const std::string id = index == 0 ? R"("id")" : std::to_string(index);
            lines.push_back("[" + (isNumbered ? id + ", " : "") + table.lines[index] + "]");
        }
        // Puts an empty array between the column names and the rows, after the numbering, so that
        // it takes no id. Stage becomes [names], [], [1, 1, 1, "0"].
        lines.insert(lines.begin() + 1, "[]");
        members.push_back(fmt::format(R"("{}": [{}])", table.name, fmt::join(lines, ", ")));
    }
    // The members come without outer braces, for the caller to place inside an object.
    return fmt::format("{}", fmt::join(members, ", "));
}

}  // namespace brisquel
